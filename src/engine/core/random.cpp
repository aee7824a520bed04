/*
 * Draws all numbers from one shared four-word state that every draw advances, so the order of
 * calls after InitState decides what each caller gets.
 */
#include "engine/core/random.hpp"

namespace engine {
namespace {
uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint32_t splitmix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
} // namespace

void Random::InitState(uint32_t seed) {
    uint32_t x = seed;
    // x is passed by reference and moves on each time, so one seed yields four different words.
    for (auto& v : s) v = splitmix(x);
}

uint32_t Random::NextUInt() {
    uint32_t result = rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Scales by multiplying and keeping the high 32 bits: a draw of 0x80000000 with span 10 gives
    // 5.
    return int(int64_t(minInclusive) + int64_t((uint64_t(NextUInt()) * span) >> 32));
}

// Keeps 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::value() { return float(NextUInt() >> 8) / float((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace engine
