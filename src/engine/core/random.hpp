#pragma once
#include <cstdint>

namespace engine {

/// The engine's one random generator (xoshiro128**), seedable so runs repeat.
class Random {
public:
    static void InitState(uint32_t seed);
    /// Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float value();
    static uint32_t NextUInt();
};

} // namespace engine
