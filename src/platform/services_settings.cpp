/*
 * Finds, checks and hands out the JSON settings that tell the outside services how to behave. One
 * process-wide store remembers the chosen source; the first request for a section loads the whole
 * root and keeps it, and choosing a source again drops or replaces that root and raises the
 * generation. Each section handed out owns a copy of its fields, so it stays usable after the
 * source changes. A field that fails its check is logged with its place and replaced by the
 * caller's fallback.
 */
#include "platform/services_settings.hpp"

#include <cmath>
#include <sstream>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace platform {
using engine::Log;
using nlohmann::json;

namespace {

// Source and parsed result belong together: code that changes the source must also reset or
// replace root and raise generation, or readers keep the old values. An empty root means the file
// is still to be read.
struct Store {
    std::optional<std::filesystem::path> file; // empty: the default file
    std::optional<json> root;                  // parsed (or given) settings
    std::string testName;
    unsigned generation = 1;
};

Store& TheStore() {
    static Store s;
    return s;
}

// Keeps quoted values short in messages: a dump of 61 bytes becomes its first 57 plus three dots,
// 60 in all, while one of exactly 60 is left whole.
std::string Shown(const json& v) {
    std::string s = v.dump();
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

json LoadRoot(const std::filesystem::path& file) {
    const engine::FileText::Result read = engine::FileText::Read(file, ServicesSettings::kMaxFileBytes);
    if (read.status == engine::FileText::Status::TooLarge) {
        Log::Error(engine::FileText::TooLargeMessage("services settings", file.string(), read.size,
                                                     ServicesSettings::kMaxFileBytes) +
                   "; every service behaves as a healthy one");
        return json::object();
    }
    if (read.status != engine::FileText::Status::Read) {
        Log::Warning("services settings: cannot read " + file.string() + "; every service behaves as a healthy one");
        return json::object();
    }
    try {
        json root = engine::Resources::ParseJson(read.text, file.string());
        if (!root.is_object()) {
            Log::Error("services settings: " + file.string() + ": expected an object of sections, found " + Shown(root) +
                       "; every service behaves as a healthy one");
            return json::object();
        }
        return root;
    } catch (const engine::ContentError& e) {
        Log::Error(std::string("services settings: ") + e.what() + "; every service behaves as a healthy one");
        return json::object();
    }
}

// A failed load is kept too, as an empty object, so its message appears once per choice of source
// rather than for each section. Edits to the file are not seen until a source is chosen again, and
// the returned reference lasts only until then.
const json& Root() {
    Store& s = TheStore();
    if (!s.root) s.root = LoadRoot(s.file.value_or(ServicesSettings::DefaultFile()));
    return *s.root;
}

} // namespace

SettingsSection::SettingsSection(std::string source, std::string name, json fields)
    : m_source(std::move(source)), m_name(std::move(name)), m_fields(std::move(fields)) {}

const json* SettingsSection::Field(std::string_view field) const {
    if (!m_fields.is_object()) return nullptr;
    auto it = m_fields.find(field);
    return it == m_fields.end() ? nullptr : &*it;
}

bool SettingsSection::Has(std::string_view field) const { return Field(field) != nullptr; }

void SettingsSection::Reject(std::string_view field, const json& value, std::string_view expected,
                             std::string_view fallback) const {
    Log::Warning("services settings " + m_source + ": " + m_name + "." + std::string(field) + " must be " +
                 std::string(expected) + ", not " + Shown(value) + "; using " + std::string(fallback));
}

bool SettingsSection::Flag(std::string_view field, bool fallback) const {
    const json* v = Field(field);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    Reject(field, *v, "true or false", fallback ? "true" : "false");
    return fallback;
}

double SettingsSection::Number(std::string_view field, double fallback, double min, double max) const {
    const json* v = Field(field);
    if (!v) return fallback;
    // A stream prints 0.15 as 0.15, where std::to_string would give 0.150000.
    std::ostringstream range;
    range << "a number from " << min << " to " << max;
    std::ostringstream shownFallback;
    shownFallback << fallback;
    if (!v->is_number()) {
        Reject(field, *v, range.str(), shownFallback.str());
        return fallback;
    }
    double d = v->get<double>();
    // NaN compares false with both bounds, so the range test alone would let it through. The
    // bounds themselves are accepted: from 0 to 10, 10 passes and 10.5 is rejected.
    if (!std::isfinite(d) || d < min || d > max) {
        Reject(field, *v, range.str(), shownFallback.str());
        return fallback;
    }
    return d;
}

std::string SettingsSection::Text(std::string_view field, std::string fallback) const {
    const json* v = Field(field);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    Reject(field, *v, "a text", "\"" + fallback + "\"");
    return fallback;
}

std::string SettingsSection::Choice(std::string_view field, std::string fallback,
                                    std::initializer_list<std::string_view> choices) const {
    const json* v = Field(field);
    if (!v) return fallback;
    if (v->is_string()) {
        std::string s = v->get<std::string>();
        for (std::string_view c : choices)
            if (s == c) return s;
    }
    // Reached both by a value that is no text and by a text that matches no choice. For the
    // choices Success and Error it reads: one of "Success", "Error".
    std::string expected = "one of";
    bool first = true;
    for (std::string_view c : choices) {
        expected += (first ? " \"" : ", \"") + std::string(c) + "\"";
        first = false;
    }
    Reject(field, *v, expected, "\"" + fallback + "\"");
    return fallback;
}

void SettingsSection::WarnUnknown(std::initializer_list<std::string_view> known) const {
    if (!m_fields.is_object()) return;
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && key[0] == '_') continue;
        bool found = false;
        for (std::string_view k : known) found = found || key == k;
        if (!found) Log::Warning("services settings " + m_source + ": " + m_name + "." + key + " is not a setting; it is ignored");
    }
}

std::filesystem::path ServicesSettings::DefaultFile() {
    return engine::Resources::ContentRoot() / "services.json";
}

// Checks the file before touching the store, so a refused file leaves the present settings in
// force. Only existence and size are tested here; malformed JSON shows up at the next Section
// call, as a logged error and empty settings.
std::optional<std::string> ServicesSettings::UseFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "cannot read the services settings " + file.string();
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxFileBytes)
        return engine::FileText::TooLargeMessage("the services settings", file.string(), size, kMaxFileBytes);
    Store& s = TheStore();
    s.file = file;
    s.root.reset();
    // SourceName prefers this name, so a leftover one would put the test's name on messages about
    // a file.
    s.testName.clear();
    ++s.generation;
    return std::nullopt;
}

void ServicesSettings::UseDefaultFile() {
    Store& s = TheStore();
    s.file.reset();
    s.root.reset();
    s.testName.clear();
    ++s.generation;
}

void ServicesSettings::UseJson(json root, std::string name) {
    Store& s = TheStore();
    s.file.reset();
    s.testName = std::move(name);
    if (!root.is_object()) {
        Log::Error("services settings " + s.testName + ": expected an object of sections; every service behaves as a healthy one");
        root = json::object();
    }
    // With root already set, Root does not go to a file, although an empty file otherwise means
    // the default one.
    s.root = std::move(root);
    ++s.generation;
}

// A missing section gives an empty one without a message. A section of the wrong kind is logged at
// each call, so a caller that asks often should keep the result and compare Generation.
SettingsSection ServicesSettings::Section(std::string_view name) {
    const json& root = Root();
    auto it = root.find(name);
    if (it == root.end()) return SettingsSection(SourceName(), std::string(name), json::object());
    if (!it->is_object()) {
        Log::Warning("services settings " + SourceName() + ": section \"" + std::string(name) +
                     "\" must be an object, not " + Shown(*it) + "; the service behaves as a healthy one");
        return SettingsSection(SourceName(), std::string(name), json::object());
    }
    return SettingsSection(SourceName(), std::string(name), *it);
}

unsigned ServicesSettings::Generation() { return TheStore().generation; }

std::string ServicesSettings::SourceName() {
    const Store& s = TheStore();
    if (!s.testName.empty()) return s.testName;
    return s.file.value_or(DefaultFile()).string();
}

} // namespace platform
