#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// A default handed to the remote-configuration service, in the kind it is installed in.
using ConfigDefault = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

/// How the service keeps a default: "true"/"false" for booleans, numbers in their shortest exact
/// decimal form ("20", "-1", "0.25").
std::string ConfigDefaultText(const ConfigDefault& value);

/// The remote-configuration service's value for one key. The service keeps every value as text and
/// converts it when read: a boolean from 1/true/t/yes/y/on or 0/false/f/no/n/off/"" (any case), a
/// double from a decimal number, a 64-bit integer from an integer (a decimal number is cut towards
/// zero). A server value that cannot be read in the asked kind is logged once and the installed
/// default is read instead; with no usable text the kind's zero value (false, 0) is returned.
class ConfigValue {
public:
    enum class Source { Static, Default, Remote };

    ConfigValue() = default;
    ConfigValue(std::string key, std::string text, Source source, std::optional<std::string> defaultText = {});

    bool BooleanValue() const;
    double DoubleValue() const;
    std::int64_t LongValue() const;
    const std::string& StringValue() const { return m_text; }
    Source source() const { return m_source; }
    const std::string& key() const { return m_key; }

    static std::optional<bool> ParseBoolean(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);

private:
    template <class T> T Read(std::optional<T> (*parse)(std::string_view), const char* kind) const;

    std::string m_key;
    std::string m_text;
    Source m_source = Source::Static;
    std::optional<std::string> m_defaultText;
};

} // namespace platform
