#pragma once
#include <limits>

namespace engine {

/// `a + b`, held at the int limits instead of wrapping: stored counters (coins, helps, levels) stay
/// at the largest or smallest value rather than turning negative or positive.
constexpr int AddSaturated(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// `a - b`, held at the int limits instead of wrapping.
constexpr int SubSaturated(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

} // namespace engine
