#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board_shape.hpp"

namespace connect_levels {

/// A small seeded generator with the same output on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint64_t Next() {
        // splitmix64
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in 0 … n − 1.
    int Below(int n) { return int(Next() % uint64_t(n)); }

private:
    uint64_t m_state;
};

/// Random covers of a board by `paths` simple paths, each at least three cells long, none of
/// which runs beside itself (two cells of one path share a side only where the path steps).
class PathCover {
public:
    /// Cells of each path in order from one end to the other; nothing when this attempt got stuck.
    static std::optional<std::vector<std::vector<int>>> Make(const BoardShape& shape, int paths, Rng& rng);
};

} // namespace connect_levels
