// The browser build's shortest number text, held against the desktop library's std::to_chars.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/core/std_compat.hpp"

namespace {

// The reference text. Called without a format or precision, std::to_chars writes the shortest text
// that reads back as the same value; it adds no terminator, so the string ends at r.ptr.
template <class T> std::string Std(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Uses EXPECT because GoogleTest's ASSERT macros return without a value and so do not compile in a
// function that returns one.
template <class T> std::string Compat(T v) {
    char buf[64];
    auto r = engine::compat::ShortestChars(buf, buf + sizeof buf, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

// The shorter notation wins and a tie goes to the plain one: 0.0001 becomes 1e-04 (5 characters
// against 6), while 0.00012 stays plain at 7 against 7.
TEST(ShortestChars, WritesWhatStdWritesForTheCasesThatPickANotation) {
    // Plain against scientific at the places where the shorter one changes, both signs, the
    // ends of the range and the words for what is not a number.
    const double doubles[] = {100,      1e20,    1e21,     123456789,       1234567890123456789.0, 0.0001,
                              0.00012,  1e-5,    0.1,      0.3,             1.5,                   -2.25,
                              1e15,     1e16,    12e15,    1.7976931348623157e308, 5e-324,          2.2250738585072014e-308,
                              -0.0,     0.0,     1.0 / 3,  9007199254740993.0, 4.35,              1e-7,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double v : doubles) EXPECT_EQ(Compat(v), Std(v)) << "double " << Std(v);
    const float floats[] = {100.f, 1e20f, 0.0001f, 1e-5f, 0.1f, 16777217.f, 3.4028235e38f, 1e-45f, FLT_MIN, -0.f,
                            1.f / 3, 0.3f, 123456.7f, 1e7f, 1e8f};
    for (float v : floats) EXPECT_EQ(Compat(v), Std(v)) << "float " << Std(v);
    EXPECT_EQ(Compat(std::nan("")), "nan");
}

TEST(ShortestChars, WritesWhatStdWritesForAnyBitPattern) {
    // The fixed seed gives the same patterns on every run. Drawing bits rather than values spreads
    // the exponents over the whole range, from tiny to huge.
    std::mt19937_64 random(30);
    for (int i = 0; i < 50000; ++i) {
        const uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        float f;
        // The low half of the same draw serves as the float's bits, so each round tests both
        // types.
        const uint32_t low = uint32_t(bits);
        std::memcpy(&f, &low, sizeof f);
        // Patterns for infinity and NaN are skipped here; the test above covers them by name.
        if (std::isfinite(d)) {
            ASSERT_EQ(Compat(d), Std(d)) << "double bits " << bits;
        }
        if (std::isfinite(f)) {
            ASSERT_EQ(Compat(f), Std(f)) << "float bits " << low;
        }
    }
}

// 0.125 needs five characters and the buffer has four. Failure is reported as std::to_chars does
// it, with the end of the buffer as pointer, but the untouched contents are a stricter promise
// than the standard's.
TEST(ShortestChars, ATooSmallBufferIsRefusedAndLeftAlone) {
    char buf[4] = {'x', 'x', 'x', 'x'};
    auto r = engine::compat::ShortestChars(buf, buf + sizeof buf, 0.125);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buf + sizeof buf);
    EXPECT_EQ(std::string(buf, 4), "xxxx");
}

} // namespace
