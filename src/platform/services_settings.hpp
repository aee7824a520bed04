#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

/// One section of the services settings, read field by field. A missing field takes its
/// default; a field of the wrong kind or out of range is logged (naming the file, the section and
/// the field) and takes its default too, so a typo never stops the game.
class SettingsSection {
public:
    SettingsSection(std::string source, std::string name, nlohmann::json fields);

    const std::string& name() const { return m_name; }
    bool Has(std::string_view field) const;
    bool Flag(std::string_view field, bool fallback) const;
    /// A number within [min, max].
    double Number(std::string_view field, double fallback, double min, double max) const;
    std::string Text(std::string_view field, std::string fallback) const;
    /// One of `choices`, compared exactly; anything else is logged and gives `fallback`.
    std::string Choice(std::string_view field, std::string fallback,
                       std::initializer_list<std::string_view> choices) const;
    /// Logs every field that is not in `known` (and does not start with "_", kept for notes), so a
    /// misspelt setting is reported instead of silently ignored.
    void WarnUnknown(std::initializer_list<std::string_view> known) const;
    /// The section as it stands in the file (an empty object when it is missing).
    const nlohmann::json& raw() const { return m_fields; }

private:
    const nlohmann::json* Field(std::string_view field) const;
    void Reject(std::string_view field, const nlohmann::json& value, std::string_view expected,
                std::string_view fallback) const;

    std::string m_source;
    std::string m_name;
    nlohmann::json m_fields;
};

/// Settings of the outside services' stand-ins: one JSON object (content/services.json unless the
/// command line names another file) holding one section per service — "remoteConfig",
/// "mediation", and whatever later stand-ins add. Each stand-in reads its own section when it
/// starts work, so a new service adds a section and its own reader and nothing here changes.
/// A file that is missing or malformed is logged and reads as empty: every service is healthy.
class ServicesSettings {
public:
    /// The largest settings file read: a hundred times the shipped one.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
    /// The file used unless another is chosen: content/services.json.
    static std::filesystem::path DefaultFile();
    /// Reads settings from `file` from now on; the message when the file does not exist.
    static std::optional<std::string> UseFile(const std::filesystem::path& file);
    /// Back to the default file.
    static void UseDefaultFile();
    /// Reads settings from this JSON instead of a file (tests); `name` stands in messages.
    static void UseJson(nlohmann::json root, std::string name = "test services settings");
    /// The named section (parsed once per file and kept).
    static SettingsSection Section(std::string_view name);
    /// File name (or test name) used in messages.
    static std::string SourceName();
    /// Changes whenever another file or JSON is chosen, so a reader can keep what it parsed (and
    /// report a bad field once) until then.
    static unsigned Generation();
};

} // namespace platform
