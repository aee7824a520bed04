/*
 * Converts the text held for a configuration key into a boolean, a double or a 64-bit integer, and
 * turns typed defaults into the same text form. The three value readers share one template, Read,
 * which takes the parser for its kind and decides what to return when that parser gives nullopt.
 * Results are not cached, so the text is parsed again on each read and repeated warnings have to
 * be filtered.
 */
#include "platform/config_value.hpp"

#include <algorithm>
#include <cctype>
#include "engine/core/std_compat.hpp"
#include <cmath>
#include <limits>
#include <set>

#include "engine/core/log.hpp"

namespace platform {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

template <class T> std::string Shortest(T v) {
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same value of
    // that type, so a float 0.1 gives "0.1". It adds no terminator, hence the end pointer below.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Each distinct unreadable value is reported once, not on every read of it.
void ReportOnce(const std::string& message) {
    static std::set<std::string> said;
    // Bounds the memory used; after a clear, a message already logged can appear once more.
    if (said.size() > 1000) said.clear();
    if (said.insert(message).second) engine::Log::Warning(message);
}

} // namespace

std::string ConfigDefaultText(const ConfigDefault& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Being constexpr, these branches keep Shortest from being instantiated for bool or
            // std::string, which to_chars does not take.
            if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else return Shortest(v);
        },
        value);
}

ConfigValue::ConfigValue(std::string key, std::string text, Source source, std::optional<std::string> defaultText)
    : m_key(std::move(key)), m_text(std::move(text)), m_source(source), m_defaultText(std::move(defaultText)) {}

std::optional<bool> ConfigValue::ParseBoolean(std::string_view text) {
    std::string s = Lower(Trim(text));
    if (s == "1" || s == "true" || s == "t" || s == "yes" || s == "y" || s == "on") return true;
    // Empty or blank text is a valid false here, so it does not trigger the fallback to the
    // default.
    if (s.empty() || s == "0" || s == "false" || s == "f" || s == "no" || s == "n" || s == "off") return false;
    return std::nullopt;
}

std::optional<double> ConfigValue::ParseDouble(std::string_view text) {
    std::string_view s = Trim(text);
    // from_chars accepts a leading minus but no plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
    // The whole text must be consumed, so "12px" fails; "inf" and "nan" do parse and are refused
    // by isfinite.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<std::int64_t> ConfigValue::ParseLong(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    std::int64_t n = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    // Plain integers stop here and stay exact even above 2^53, where a double would round them.
    // "-2.9" stops at the dot, goes through ParseDouble and is cut to -2.
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return n;
    auto d = ParseDouble(s);
    if (!d) return std::nullopt;
    double t = std::trunc(*d);
    // 2^63 itself is out of range; the nearest doubles below it are not.
    if (t >= 9.2233720368547758e18 || t < -9.2233720368547758e18) return std::nullopt;
    return std::int64_t(t);
}

template <class T> T ConfigValue::Read(std::optional<T> (*parse)(std::string_view), const char* kind) const {
    // A key the service has no value for reads as the kind's zero, as the service's static value does.
    if (m_source == Source::Static) return T{};
    if (auto v = parse(m_text)) return *v;
    // Only a remote value has a fallback: remote "abc" with default "20" reads as 20 through
    // LongValue.
    if (m_source == Source::Remote && m_defaultText) {
        if (auto v = parse(*m_defaultText)) {
            ReportOnce("remote configuration: \"" + m_key + "\" = \"" + m_text + "\" cannot be read as " + kind +
                       "; its default \"" + *m_defaultText + "\" stands");
            return *v;
        }
    }
    ReportOnce("remote configuration: \"" + m_key + "\" = \"" + m_text + "\" cannot be read as " + kind + "; reading " +
               (std::is_same_v<T, bool> ? "false" : "0"));
    return T{};
}

bool ConfigValue::BooleanValue() const { return Read<bool>(&ParseBoolean, "a boolean"); }
double ConfigValue::DoubleValue() const { return Read<double>(&ParseDouble, "a number"); }
std::int64_t ConfigValue::LongValue() const { return Read<std::int64_t>(&ParseLong, "an integer"); }

} // namespace platform
