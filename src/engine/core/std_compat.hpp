#pragma once
/// The C++20 library pieces the game uses that an older standard library (the browser build's)
/// keeps elsewhere or lacks: coroutine support, std::bit_cast and the floating-point to_chars and
/// from_chars. Include this instead of <coroutine>, <bit> or <charconv> for those; with a
/// complete library it adds nothing.
#include <bit>
#include <cctype>
#include <charconv>
#include <cerrno>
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

#if !defined(__cpp_lib_to_chars)
namespace std {
namespace compat_detail {
// The shortest %g text that reads back as the same value, as std::to_chars gives.
template <class T> to_chars_result ShortestText(char* first, char* last, T value) {
    char buf[64];
    int n = 0;
    for (int precision = 1; precision <= 17; ++precision) {
        n = std::snprintf(buf, sizeof buf, "%.*g", precision, double(value));
        if (T(std::strtod(buf, nullptr)) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    std::memcpy(first, buf, size_t(n));
    return {first + n, errc()};
}
} // namespace compat_detail
inline to_chars_result to_chars(char* first, char* last, double value) { return compat_detail::ShortestText(first, last, value); }
inline to_chars_result to_chars(char* first, char* last, float value) { return compat_detail::ShortestText(first, last, value); }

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
