#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

// The squares of one square column as bits, a word at a time: bit y of a word stands for square
// y, between the column's two node columns and node rows y and y + 1. Shared by the tracer and
// the mesh to draw, which both pass straight runs of squares in one go.
namespace game::square_columns {

// The node bits around a square column: its left and right node columns, and the same one
// node up (bit y: node y + 1 solid).
struct Columns {
    const uint64_t* left;
    const uint64_t* right;
    const uint64_t* leftAbove;
    const uint64_t* rightAbove;
};

// Squares an outline passes straight through from bottom to top: left nodes alike, right nodes
// alike, left and right different.
inline uint64_t StraightSquares(const Columns& c, size_t w) {
    const uint64_t l = c.left[w], r = c.right[w], lu = c.leftAbove[w], ru = c.rightAbove[w];
    return ~(l ^ lu) & ~(r ^ ru) & (l ^ r);
}

// Left halves (both left nodes solid, both right ones not), or right halves.
inline uint64_t HalfSquares(const Columns& c, size_t w, bool leftHalf) {
    const uint64_t l = c.left[w], r = c.right[w], lu = c.leftAbove[w], ru = c.rightAbove[w];
    return leftHalf ? l & lu & ~r & ~ru : r & ru & ~l & ~lu;
}

// How many squares whose bits `squares(w)` sets follow one another from square y, upwards or
// downwards, y included.
template <class Squares> int RunFrom(Squares squares, size_t words, int y, bool upward) {
    size_t w = size_t(y) >> 6;
    const int b = y & 63;
    if (upward) {
        const int n = std::countr_one(squares(w) >> b);
        if (n < 64 - b) return n;
        int total = n;
        while (++w < words) {
            const int more = std::countr_one(squares(w));
            total += more;
            if (more < 64) break;
        }
        return total;
    }
    const int n = std::countl_one(squares(w) << (63 - b));
    if (n < b + 1) return n;
    int total = n;
    while (w-- > 0) {
        const int more = std::countl_one(squares(w));
        total += more;
        if (more < 64) break;
    }
    return total;
}

} // namespace game::square_columns
