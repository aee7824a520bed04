#include "engine/core/resources.hpp"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path g_root = LINKMOJI_CONTENT_DIR;
}

ContentError::ContentError(std::string file, std::string place, std::string expected)
    : std::runtime_error("content file \"" + file + "\" at " + place + ": " + expected),
      m_file(std::move(file)), m_place(std::move(place)), m_expected(std::move(expected)) {}

void Resources::SetContentRoot(std::filesystem::path root) { g_root = std::move(root); }
const std::filesystem::path& Resources::ContentRoot() { return g_root; }

std::optional<std::filesystem::path> Resources::Find(std::string_view relative) {
    std::filesystem::path rel{std::string(relative)};
    // Content names come from our own code and data, but never let one climb out of the folder.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    if (rel.is_absolute()) return std::nullopt;
    for (const char* ext : {"", ".json", ".txt"}) {
        std::filesystem::path p = g_root / rel;
        p += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view relative) {
    auto path = Find(relative);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

nlohmann::json Resources::LoadJson(std::string_view relative) {
    auto text = LoadText(relative);
    if (!text) throw ContentError(std::string(relative), "the file itself", "a readable file under " + g_root.string());
    return ParseJson(*text, relative);
}

nlohmann::json Resources::ParseJson(std::string_view text, std::string_view file) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // Byte offsets are hard to use by hand; turn them into a line and column.
        size_t line = 1, col = 1;
        for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            if (text[i] == '\n') { ++line; col = 1; } else ++col;
        }
        throw ContentError(std::string(file), "line " + std::to_string(line) + ", column " + std::to_string(col),
                           ExpectedOf(e.what()));
    }
}

std::string Resources::PlaceOf(std::string_view message) {
    auto open = message.find("] (");
    if (open == std::string_view::npos) return "the top level";
    auto close = message.find(") ", open);
    if (close == std::string_view::npos) return "the top level";
    std::string path(message.substr(open + 3, close - open - 3));
    return path.empty() ? "the top level" : "field " + path;
}

std::string Resources::ExpectedOf(std::string_view message) {
    auto pos = message.find("] ");
    std::string_view rest = pos == std::string_view::npos ? message : message.substr(pos + 2);
    if (!rest.empty() && rest.front() == '(') {
        auto close = rest.find(") ");
        if (close != std::string_view::npos) rest = rest.substr(close + 2);
    }
    return std::string(rest);
}

} // namespace engine
