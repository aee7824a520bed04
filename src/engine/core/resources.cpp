#include "engine/core/resources.hpp"

#include <cstdint>
#include <limits>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
std::filesystem::path g_root = LINKMOJI_CONTENT_DIR;
}

// The base class is initialised before the members, so the message is built from the strings
// before they are moved away.
ContentError::ContentError(std::string file, std::string place, std::string expected)
    : std::runtime_error("content file \"" + file + "\" at " + place + ": " + expected),
      m_file(std::move(file)), m_place(std::move(place)), m_expected(std::move(expected)) {}

void Resources::SetContentRoot(std::filesystem::path root) { g_root = std::move(root); }
const std::filesystem::path& Resources::ContentRoot() { return g_root; }

// Tries the name as given, then with ".json", then ".txt", and the first regular file wins.
std::optional<std::filesystem::path> Resources::Find(std::string_view relative) {
    std::filesystem::path rel{std::string(relative)};
    // Content names come from our own code and data, but never let one climb out of the folder.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    // Joining an absolute path to g_root would discard the root altogether.
    if (rel.is_absolute()) return std::nullopt;
    for (const char* ext : {"", ".json", ".txt"}) {
        std::filesystem::path p = g_root / rel;
        // Appends to the name rather than replacing an extension: "a.b" becomes "a.b.json", not
        // "a.json".
        p += ext;
        // With an error code, a failed file query counts as not found instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

namespace {
FileText::Result ReadContent(std::string_view relative) {
    auto path = Resources::Find(relative);
    if (!path) return {};
    return FileText::Read(*path, Resources::kMaxFileBytes);
}
} // namespace

std::optional<std::string> Resources::LoadText(std::string_view relative) {
    FileText::Result file = ReadContent(relative);
    if (file.status == FileText::Status::TooLarge)
        Log::Error(FileText::TooLargeMessage("content file", std::string(relative), file.size, kMaxFileBytes) +
                   "; it is left out");
    if (file.status != FileText::Status::Read) return std::nullopt;
    return std::move(file.text);
}

nlohmann::json Resources::LoadJson(std::string_view relative) {
    FileText::Result file = ReadContent(relative);
    if (file.status == FileText::Status::TooLarge)
        throw ContentError(std::string(relative), "the file itself",
                           "at most " + std::to_string(kMaxFileBytes / FileText::kMegabyte) + " MB, not " +
                               std::to_string(file.size) + " bytes");
    if (file.status != FileText::Status::Read)
        throw ContentError(std::string(relative), "the file itself", "a readable file under " + g_root.string());
    return ParseJson(file.text, relative);
}

namespace {
// Line and column of a byte offset: offsets are hard to use by hand.
std::string LineAndColumn(std::string_view text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// The library names a number too large for a double by its text only ("number overflow parsing
// '1e400'"); find that text to give its place.
std::string PlaceOfToken(std::string_view text, std::string_view message) {
    auto open = message.find('\'');
    auto close = open == std::string_view::npos ? open : message.find('\'', open + 1);
    if (close == std::string_view::npos) return "the top level";
    // Takes the first place where the quoted text occurs; without a pair of quotes or a match, the
    // place falls back to the top level.
    auto at = text.find(message.substr(open + 1, close - open - 1));
    return at == std::string_view::npos ? "the top level" : LineAndColumn(text, at);
}

struct TooDeep {};

// Whether the text opens more than kMaxJsonDepth objects and arrays inside one another anywhere,
// counting the brackets outside strings as the parser nests them. Over any prefix the parser
// accepts the two depths agree, so a text found within the bound never trips the parser's bound.
bool NestsDeeperThanAllowed(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > Resources::kMaxJsonDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}
} // namespace

nlohmann::json Resources::ParseJson(std::string_view text, std::string_view file) {
    // The library builds the tree without recursion, but copying, printing and our readers recurse;
    // a hostile file nested a hundred thousand deep would overflow the stack there.
    const nlohmann::json::parser_callback_t bounded = [](int depth, nlohmann::json::parse_event_t event,
                                                         nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        // The bounding callback costs a third of the parse of every content file at start-up;
        // only a text that nests too deep somewhere needs it, to be refused (or, broken before
        // that place, named for its first fault) as the parser reaches it.
        if (!NestsDeeperThanAllowed(text)) return nlohmann::json::parse(text.begin(), text.end());
        return nlohmann::json::parse(text.begin(), text.end(), bounded);
    } catch (const TooDeep&) {
        throw ContentError(std::string(file), "the top level",
                           "values nested at most " + std::to_string(kMaxJsonDepth) + " deep");
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(std::string(file), LineAndColumn(text, e.byte ? e.byte - 1 : 0), ExpectedOf(e.what()));
    } catch (const nlohmann::json::out_of_range& e) {
        throw ContentError(std::string(file), PlaceOfToken(text, e.what()),
                           ExpectedOf(e.what()) + " (a number a double can hold)");
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(std::string(file), "the top level", ExpectedOf(e.what()));
    }
}

namespace {
bool FitsAnInt(const nlohmann::json& v) {
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Must come before the integer test, which is also true for unsigned values: one above the
    // int64 range would turn negative there and could pass.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::uint64_t(hi);
    if (v.is_number_integer()) return v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
    const double d = v.get<double>();
    // Checks the range only, so 1.5 passes and 3e9 does not.
    return d >= double(lo) && d <= double(hi);
}

// Depth-first with a pointer to the place; files are nested at most kMaxJsonDepth deep.
void CheckNumbers(const nlohmann::json& j, const std::string& place, std::string_view file) {
    if (j.is_number()) {
        if (!FitsAnInt(j))
            throw ContentError(std::string(file), place.empty() ? "the top level" : "field " + place,
                               "a number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                                   std::to_string(std::numeric_limits<int>::max()) + ", not " + j.dump());
    } else if (j.is_object()) {
        // Builds the place on the way down: in {"items":[{"n":3e9}]} the error names "field
        // /items/0/n".
        for (auto it = j.begin(); it != j.end(); ++it) CheckNumbers(*it, place + "/" + it.key(), file);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) CheckNumbers(j[i], place + "/" + std::to_string(i), file);
    }
}
} // namespace

void Resources::CheckRecordNumbers(const nlohmann::json& j, std::string_view file) { CheckNumbers(j, "", file); }

std::string Resources::PlaceOf(std::string_view message) {
    // Looks for the path the library may put in parentheses after its bracketed tag: "[...]
    // (/items/0) type must be..." gives "field /items/0".
    auto open = message.find("] (");
    if (open == std::string_view::npos) return "the top level";
    auto close = message.find(") ", open);
    if (close == std::string_view::npos) return "the top level";
    std::string path(message.substr(open + 3, close - open - 3));
    return path.empty() ? "the top level" : "field " + path;
}

std::string Resources::ExpectedOf(std::string_view message) {
    // Removes the bracketed tag, then a leading parenthesised path if there is one, leaving the
    // sentence itself. A message without these parts comes back whole.
    auto pos = message.find("] ");
    std::string_view rest = pos == std::string_view::npos ? message : message.substr(pos + 2);
    if (!rest.empty() && rest.front() == '(') {
        auto close = rest.find(") ");
        if (close != std::string_view::npos) rest = rest.substr(close + 2);
    }
    return std::string(rest);
}

} // namespace engine
