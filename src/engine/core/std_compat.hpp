#pragma once
/// The C++20 library pieces the game uses that an older standard library (the browser build's)
/// keeps elsewhere or lacks: coroutine support, std::bit_cast and the floating-point to_chars and
/// from_chars. Include this instead of <coroutine>, <bit> or <charconv> for those; with a
/// complete library it adds nothing.
#include <bit>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif

namespace engine::compat {
// The shortest text that reads back as the same value, written as std::to_chars writes it with
// no format given: the fewest significant digits that round-trip (the nearest such decimal),
// then plain or scientific notation, whichever is shorter, plain on a tie; "e+XX" with at least
// two exponent digits; a plain whole number written exactly. The browser's library lacks it, and its dumps and stored settings must
// read as the desktop's. Always compiled, so the desktop's tests hold it against std's.
template <class T> std::to_chars_result ShortestChars(char* first, char* last, T value) {
    char buf[64];
    int n = 0;
    if (!std::isfinite(value)) { // printf's words for these are std's
        n = std::snprintf(buf, sizeof buf, "%g", double(value));
    } else if (value == 0) {
        n = std::snprintf(buf, sizeof buf, "%s", std::signbit(value) ? "-0" : "0");
    } else {
        char sci[40];
        int precision = 1;
        for (; precision <= 17; ++precision) {
            std::snprintf(sci, sizeof sci, "%.*e", precision - 1, double(value));
            const T back = std::is_same_v<T, float> ? T(std::strtof(sci, nullptr)) : T(std::strtod(sci, nullptr));
            if (back == value) break;
        }
        // sci is [-]d[.ddd]e(+|-)XX: gather the digits and the exponent.
        const char* p = sci;
        std::string sign;
        if (*p == '-') {
            sign = "-";
            ++p;
        }
        std::string digits;
        for (; *p != 'e'; ++p)
            if (*p != '.') digits += *p;
        const int exponent = std::atoi(p + 1);
        std::string scientific = sign + digits.substr(0, 1);
        if (digits.size() > 1) scientific += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        scientific += e;
        std::string plain = sign;
        if (exponent < 0) {
            plain += "0." + std::string(size_t(-exponent - 1), '0') + digits;
        } else if (int(digits.size()) <= exponent + 1) {
            // A whole number as long as its digits: every text of that length is as short, and
            // the exact value is the nearest of them.
            char whole[320];
            std::snprintf(whole, sizeof whole, "%.0f", double(value));
            plain = whole;
        } else {
            plain += digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
        }
        const std::string& text = plain.size() <= scientific.size() ? plain : scientific;
        n = std::snprintf(buf, sizeof buf, "%s", text.c_str());
    }
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, size_t(n));
    return {first + n, std::errc()};
}
} // namespace engine::compat

#if !defined(__cpp_lib_to_chars)
namespace std {
inline to_chars_result to_chars(char* first, char* last, double value) { return engine::compat::ShortestChars(first, last, value); }
inline to_chars_result to_chars(char* first, char* last, float value) { return engine::compat::ShortestChars(first, last, value); }

// No leading space, plus sign or hexadecimal prefix, as std::from_chars reads a general number.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || !(std::isdigit((unsigned char)*digits) || *digits == '.' || *digits == 'i' || *digits == 'I' ||
                            *digits == 'n' || *digits == 'N'))
        return {first, errc::invalid_argument};
    if (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) last = digits + 1;
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE) return {ptr, errc::result_out_of_range};
    value = parsed;
    return {ptr, errc()};
}
} // namespace std
#endif
