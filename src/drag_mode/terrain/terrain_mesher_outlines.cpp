// Outlines traced straight from the grid's solid bits. The outline search over the surface's
// triangles finds the same loops, but only after numbering every point of the grid and recording
// every triangle of every square; here only the squares an outline passes through are visited.
//
// With the outer ring empty, every outline is a closed loop of iso crossings, and each crossing
// joins the crossing its square's polygon cuts it to, on each side. The search starts each loop
// at its lowest-numbered vertex, steps first into the square that numbered that vertex, and
// takes the loops in the order of their first vertices; the tracer does the same. A vertex's
// number is how many points the squares numbered before it: a count of solid nodes and crossings
// that the bit columns give directly.
#include <algorithm>
#include <bit>
#include <cstring>

#include "drag_mode/terrain/square_columns.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"
#include "engine/core/assert.hpp"

namespace game {
namespace {

enum Side : int8_t { kTop = 0, kRight = 1, kBottom = 2, kLeft = 3, kNone = -1 };
// The configurations an outline passes straight through: up or down (left or right nodes solid),
// and along a row (top or bottom nodes solid).
constexpr int kLeftHalf = 9, kRightHalf = 6, kTopHalf = 12, kBottomHalf = 3;

// For each configuration, the side each crossing is cut to within the square (the edges between
// two crossings of its polygon). The saddles keep their two solid corners apart, as their
// polygons do.
constexpr int8_t kPartner[16][4] = {
    {kNone, kNone, kNone, kNone},       // 0
    {kNone, kNone, kLeft, kBottom},     // 1: bottom-left
    {kNone, kBottom, kRight, kNone},    // 2: bottom-right
    {kNone, kLeft, kNone, kRight},      // 3
    {kRight, kTop, kNone, kNone},       // 4: top-right
    {kLeft, kBottom, kRight, kTop},     // 5: top-right and bottom-left
    {kBottom, kNone, kTop, kNone},      // 6
    {kLeft, kNone, kNone, kTop},        // 7
    {kLeft, kNone, kNone, kTop},        // 8: top-left
    {kBottom, kNone, kTop, kNone},      // 9
    {kRight, kTop, kLeft, kBottom},     // 10: top-left and bottom-right
    {kRight, kTop, kNone, kNone},       // 11
    {kNone, kLeft, kNone, kRight},      // 12
    {kNone, kBottom, kRight, kNone},    // 13
    {kNone, kNone, kLeft, kBottom},     // 14
    {kNone, kNone, kNone, kNone},       // 15
};

// Leaving a square by one side: the crossing on that side (up a node column or between two,
// from the square's bottom-left node), the square beyond it, and the side it is entered by.
struct Step {
    bool up;
    int8_t edgeX, edgeY, squareX, squareY, enter;
    bool valid = true;
};
constexpr Step kSteps[4] = {
    {false, 0, 1, 0, 1, kBottom}, // top
    {true, 1, 0, 1, 0, kLeft},    // right
    {false, 0, 0, 0, -1, kTop},   // bottom
    {true, 0, 0, -1, 0, kRight},  // left
};
// The step out of a square of each configuration entered by each side, in one table: each step
// of an outline waits on the one before, so one lookup is quicker than two in a row.
struct Moves {
    Step step[16][4];
};
constexpr Moves MakeMoves() {
    Moves m{};
    for (int c = 0; c < 16; ++c)
        for (int side = 0; side < 4; ++side) {
            const int out = kPartner[c][side];
            m.step[c][side] = out == kNone ? Step{false, 0, 0, 0, 0, kNone, false} : kSteps[out];
        }
    return m;
}
constexpr Moves kMoves = MakeMoves();

// Set bits of a word. Written out, since without a CPU-specific build std::popcount is a call
// into the runtime library, and the tracer counts a few thousand words a build.
inline int Ones(uint64_t v) {
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return int((v * 0x0101010101010101ull) >> 56);
}

// First set bit at or after `from`, or -1.
int NextBit(const uint64_t* bits, size_t words, int from) {
    size_t w = size_t(from) >> 6;
    if (w >= words) return -1;
    uint64_t word = bits[w] & (~uint64_t(0) << (from & 63));
    while (true) {
        if (word) return int(w * 64 + size_t(std::countr_zero(word)));
        if (++w == words) return -1;
        word = bits[w];
    }
}

uint64_t Code(bool up, int a, int b) { return (uint64_t(up) << 63) | (uint64_t(uint32_t(a)) << 32) | uint32_t(b); }

} // namespace

void TerrainMesher::TraceOutlines() {
    const SquareGrid& g = m_grid;
    const int nx = g.nodeCountX(), sx = g.squareCountX();
    const size_t words = g.m_words;
    const uint64_t* const solid = g.m_solid.data();
    const uint64_t* const solidAbove = g.m_solidAbove.data();
    const int ny = g.nodeCountY();
    m_upPoint.resize(size_t(nx) * size_t(ny));
    m_acrossPoint.resize(size_t(nx) * size_t(ny));
    // Each crossing's bit is cleared as the crossing is traced, so what is left set is what no
    // loop has taken yet.
    FindCrossings();
    uint64_t* const upBits = m_up.data();
    uint64_t* const acrossBits = m_across.data();

    m_outlineOffsets.clear();
    m_outlineOffsets.push_back(0);
    m_pathOffsets.clear();
    m_pathOffsets.push_back(0);
    // Written through a plain pointer: the buffer holds the most a grid of this size can trace.
    uint64_t* const codes = m_outlineCodes.get();
    // A square's corners as the walk reads them, `column` being x times the words per column
    // (so that a step adds to it instead of multiplying): bit 0 node (x, y), 1 node (x, y + 1),
    // 2 node (x + 1, y), 3 node (x + 1, y + 1). Each node column's two from the eight bytes from
    // the one holding bit y, one load where two words would take two; the bits have a spare
    // word after the last column for that read.
    auto nodePair = [](const uint64_t* column, int y) {
        if constexpr (std::endian::native == std::endian::little) {
            uint64_t v;
            std::memcpy(&v, reinterpret_cast<const unsigned char*>(column) + (size_t(y) >> 3), sizeof v);
            return unsigned(v >> (y & 7)) & 3u;
        } else {
            return unsigned((column[size_t(y) >> 6] >> (y & 63)) & 1) |
                   unsigned((column[size_t(y + 1) >> 6] >> ((y + 1) & 63)) & 1) << 1;
        }
    };
    auto cornersAt = [solid, words, nodePair](size_t column, int y) {
        return int(nodePair(solid + column, y) | nodePair(solid + column + words, y) << 2);
    };
    // The move table with this grid's column stride and bit columns: each step of an outline
    // waits on the one before, and the two walks keep the processor busy, so a step does as
    // little as it can. A walker keeps its square as a code (column and row, as crossings are
    // coded), so the crossing a move takes is that code plus the move's.
    struct Move {
        uint64_t* bits;     // the bit column of the crossing taken, less the walker's offset
        uint64_t crossing;  // added to the walker's code: the crossing taken
        uint64_t square;    // added to the walker's code: the square entered
        int32_t column;     // added to the walker's column offset
        int8_t edgeY, enter, valid;
        // 0 for a plain step, so that one test lets nearly every step through: 1 and 2 start a
        // straight run up a column or along a row, 3 is no way out.
        int8_t special;
    };
    Move moves[16][4]; // by corners, as cornersAt gives them
    for (int corners = 0; corners < 16; ++corners)
        for (int side = 0; side < 4; ++side) {
            const int c = (corners & 1) | (corners >> 1 & 1) << 3 | (corners >> 2 & 1) << 1 | (corners >> 3 & 1) << 2;
            const Step& s = kMoves.step[c][side];
            const bool vertical = (side == kBottom || side == kTop) && (c == kLeftHalf || c == kRightHalf);
            const bool horizontal = (side == kLeft || side == kRight) && (c == kTopHalf || c == kBottomHalf);
            moves[corners][side] = {(s.up ? upBits : acrossBits) + ptrdiff_t(s.edgeX) * ptrdiff_t(words),
                                    Code(s.up, s.edgeX, s.edgeY),
                                    uint64_t(int64_t(s.squareX) * (int64_t(1) << 32) + int64_t(s.squareY)),
                                    int32_t(s.squareX * int(words)), s.edgeY, s.enter, int8_t(s.valid),
                                    int8_t(!s.valid ? 3 : vertical ? 1 : horizontal ? 2 : 0)};
        }

    // Each loop is walked from its start both ways at once, one end writing forwards and the
    // other backwards from the top of the buffer, until they meet: every step waits on the one
    // before, and two walks that do not wait on each other take about the time of one.
    struct Walker {
        uint64_t square; // Code(false, x, y) of the square it is in
        int side;
        size_t column;
        uint64_t* out;
        ptrdiff_t direction;
        uint64_t last; // the crossing it took last
    };
    auto rowOf = [](const Walker& w) { return int(uint32_t(w.square)); };
    // Takes the crossing `code` for `w`, bit b of `word`; false when the other end took it
    // already.
    auto take = [&](Walker& w, const Walker& other, uint64_t& untraced, int b, uint64_t code) __attribute__((always_inline)) {
        const uint64_t mask = uint64_t(1) << (b & 63);
        if (!(untraced & mask)) {
            LINKMOJI_ASSERT(code == other.last, "an outline crosses itself");
            return false;
        }
        untraced &= ~mask;
        *w.out = code;
        w.out += w.direction;
        w.last = code;
        return true;
    };
    // One step of `w` out of its square, or a straight run of squares in one go; false once the
    // loop is whole.
    auto advance = [&](Walker& w, const Walker& other) __attribute__((always_inline)) {
        int corners = cornersAt(w.column, rowOf(w));
        if (const int special = moves[corners][w.side].special; special != 0) [[unlikely]] {
          if (special == 1) {
            // Straight up or down a column, a run of squares whose left and right sides each
            // stay one density class is passed in one go: its crossings follow from the bits,
            // without waiting on one square's corners before the next.
            const bool upward = w.side == kBottom;
            const square_columns::Columns bits{solid + w.column, solid + w.column + words, solidAbove + w.column,
                                               solidAbove + w.column + words};
            const int y = rowOf(w);
            const int n = square_columns::RunFrom(
                [&](size_t v) { return square_columns::StraightSquares(bits, v); }, words, y, upward);
            const uint64_t columnCode = w.square - uint32_t(y);
            for (int k = 0; k < n; ++k) {
                const int b = upward ? y + 1 + k : y - k;
                if (!take(w, other, acrossBits[w.column + (size_t(b) >> 6)], b, columnCode | uint32_t(b))) return false;
            }
            w.square = upward ? w.square + uint64_t(n) : w.square - uint64_t(n);
            corners = cornersAt(w.column, rowOf(w));
        } else if (special == 2) {
            // The same along a row: squares whose bottom nodes and top nodes each stay alike,
            // which is the next square having the very same corners.
            const bool rightward = w.side == kLeft;
            const int same = corners, y = rowOf(w);
            const uint64_t oneColumn = uint64_t(1) << 32;
            do {
                const size_t edgeColumn = rightward ? w.column + words : w.column;
                const uint64_t code = Code(true, 0, 0) | (rightward ? w.square + oneColumn : w.square);
                if (!take(w, other, upBits[edgeColumn + (size_t(y) >> 6)], y, code)) return false;
                w.square = rightward ? w.square + oneColumn : w.square - oneColumn;
                w.column = rightward ? w.column + words : w.column - words;
                corners = cornersAt(w.column, y);
            } while (corners == same);
          }
          // After a run the step out is a plain one, or none.
          if (!LINKMOJI_ASSERT(moves[corners][w.side].valid, "an outline ends inside a square")) return false;
        }
        const Move& step = moves[corners][w.side];
        const int eb = rowOf(w) + step.edgeY;
        uint64_t& untraced = step.bits[w.column + (size_t(eb) >> 6)];
        const uint64_t code = w.square + step.crossing;
        w.square += step.square, w.side = step.enter;
        w.column += size_t(step.column);
        return take(w, other, untraced, eb, code);
    };
    uint64_t* const top = codes + m_outlineCodeCapacity - 1;
    size_t count = 0;
    auto trace = [&](bool startUp, int a, int b) {
        const uint64_t start = Code(startUp, a, b);
        uint64_t* const startBits = startUp ? upBits : acrossBits;
        startBits[size_t(a) * words + (size_t(b) >> 6)] &= ~(uint64_t(1) << (b & 63));
        codes[count] = start;
        // Forwards from the square that numbered the start (left of a crossing up a column, below
        // one between columns), backwards from the square on its other side.
        const int forwardX = startUp ? a - 1 : a;
        Walker forward{Code(false, forwardX, startUp ? b : b - 1), startUp ? kRight : kTop, size_t(forwardX) * words,
                       codes + count + 1, 1, start};
        Walker backward{Code(false, a, b), startUp ? kLeft : kBottom, size_t(a) * words, top, -1, start};
        while (advance(forward, backward) && advance(backward, forward)) {
        }
        // The backward walk, read from where it ended, is the rest of the loop in order.
        const size_t back = size_t(top - backward.out);
        count = size_t(forward.out - codes);
        std::copy(backward.out + 1, top + 1, codes + count);
        count += back;
        // Outlines repeat their first vertex at the end; paths do not.
        codes[count++] = start;
        m_outlineOffsets.push_back(int(count));
        m_pathOffsets.push_back(int(count) - outlineCount());
    };

    // Loops in the order of their lowest vertex numbers: square column by square column, and
    // within one the crossing on top of square r - 1 before the one on the right of square y
    // when r - 1 <= y.
    for (int c = 0; c < sx; ++c) {
        const uint64_t* across = acrossBits + size_t(c) * words;
        const uint64_t* up = upBits + size_t(c + 1) * words;
        int r = 0, y = 0;
        while (true) {
            r = NextBit(across, words, r);
            y = NextBit(up, words, y);
            if (r < 0 && y < 0) break;
            if (r >= 0 && (y < 0 || r <= y + 1)) trace(false, c, r);
            else trace(true, c + 1, y);
        }
    }
    m_outlineCodeCount = count;
    // The points once the loops are known: kept out of the tracing loop, whose every step waits
    // on the one before, while these do not wait on each other.
    m_pathPoints.resize(count - size_t(outlineCount()));
    engine::Vector2* point = m_pathPoints.data();
    int* const upPoint = m_upPoint.data();
    int* const acrossPoint = m_acrossPoint.data();
    const float* const surface = g.m_density;
    const float* const rowY = g.m_rowY.data();
    const float size = g.m_size;
    for (int o = 0; o < outlineCount(); ++o) {
        const uint64_t* code = codes + m_outlineOffsets[size_t(o)];
        const uint64_t* const end = codes + m_outlineOffsets[size_t(o) + 1] - 1;
        for (; code != end; ++code, ++point) {
            const bool up = *code >> 63;
            const int a = int((*code >> 32) & 0x7fffffff), b = int(uint32_t(*code));
            const size_t node = size_t(a) * size_t(ny) + size_t(b);
            (up ? upPoint : acrossPoint)[node] = int(point - m_pathPoints.data());
            // As SlotPosition works it out; with the ring empty the neighbour always exists. Up
            // and across alternate with no pattern round a curve, so both are worked out and
            // one is picked rather than branched to.
            const float* own = surface + node;
            const float shift = SquareGrid::CrossingFraction(own[0], own[up ? 1 : size_t(ny)]) * size;
            const float x = -g.m_halfWidth + float(a) * size + size / 2, y = rowY[b];
            const float shiftedX = x + shift, shiftedY = y + shift;
            *point = {up ? x : shiftedX, up ? shiftedY : y};
        }
    }
    m_outlineIndices.clear();
    m_outlineIndicesStale = true;
}

void TerrainMesher::FindCrossings() const {
    const SquareGrid& g = m_grid;
    const int nx = g.nodeCountX(), sx = g.squareCountX();
    const size_t words = g.m_words;
    const uint64_t* const solid = g.m_solid.data();
    const uint64_t* const solidAbove = g.m_solidAbove.data();
    m_across.resize(size_t(sx) * words);
    m_up.resize(size_t(nx) * words);
    // Crossings: between neighbouring node columns where exactly one node is solid, and up a
    // column between a node and the one above it. Both are word for word over the whole grid.
    uint64_t* const up = m_up.data();
    uint64_t* const across = m_across.data();
    for (size_t i = 0, n = size_t(nx) * words; i < n; ++i) up[i] = solid[i] ^ solidAbove[i];
    for (size_t i = 0, n = size_t(sx) * words; i < n; ++i) across[i] = solid[i] ^ solid[i + words];
}

void TerrainMesher::NumberOutlines() const {
    // The tracer used the crossing bits up; the counts need them whole.
    FindCrossings();
    const SquareGrid& g = m_grid;
    const int nx = g.nodeCountX(), sx = g.squareCountX();
    const size_t words = g.m_words, below = words + 1;
    const uint64_t* const solid = g.m_solid.data();
    // Per column and word, the set bits in the words below it.
    m_solidBelow.resize(size_t(nx) * below);
    m_acrossBelow.resize(size_t(sx) * below);
    m_upBelow.resize(size_t(nx) * below);
    m_firstVertex.resize(size_t(sx));
    auto countUp = [&](const uint64_t* bits, int* counts) {
        counts[0] = 0;
        for (size_t w = 0; w < words; ++w) counts[w + 1] = counts[w] + Ones(bits[w]);
    };
    for (int x = 0; x < nx; ++x) {
        countUp(solid + size_t(x) * words, m_solidBelow.data() + size_t(x) * below);
        countUp(m_up.data() + size_t(x) * words, m_upBelow.data() + size_t(x) * below);
        if (x < sx) countUp(m_across.data() + size_t(x) * words, m_acrossBelow.data() + size_t(x) * below);
    }
    // Square column c numbers the solid nodes and the crossings up node column c + 1 and the
    // crossings between node columns c and c + 1; with an empty ring, nothing else is new to it.
    int vertices = 0;
    for (int c = 0; c < sx; ++c) {
        m_firstVertex[size_t(c)] = vertices;
        vertices += m_solidBelow[size_t(c + 1) * below + words] + m_acrossBelow[size_t(c) * below + words] +
                    m_upBelow[size_t(c + 1) * below + words];
    }
    // Set bits of column `column` below bit n.
    auto countBelow = [words, below](const uint64_t* bits, const std::vector<int>& counts, int column, int n) {
        const size_t w = size_t(n) >> 6;
        const int b = n & 63;
        int count = counts[size_t(column) * below + w];
        if (b) count += Ones(bits[size_t(column) * words + w] & ((uint64_t(1) << b) - 1));
        return count;
    };
    // In square column c the points come square by square up the column, each square's in the
    // order crossing on top, top-right node, crossing on the right.
    m_outlineIndices.resize(m_outlineCodeCount);
    for (size_t i = 0; i < m_outlineCodeCount; ++i) {
        const uint64_t code = m_outlineCodes[i];
        const bool up = code >> 63;
        const int a = int((code >> 32) & 0x7fffffff), b = int(uint32_t(code));
        if (up)
            m_outlineIndices[i] = m_firstVertex[size_t(a - 1)] + countBelow(solid, m_solidBelow, a, b + 2) +
                                  countBelow(m_across.data(), m_acrossBelow, a - 1, b + 2) +
                                  countBelow(m_up.data(), m_upBelow, a, b);
        else
            m_outlineIndices[i] = m_firstVertex[size_t(a)] + countBelow(solid, m_solidBelow, a + 1, b) +
                                  countBelow(m_across.data(), m_acrossBelow, a, b) +
                                  countBelow(m_up.data(), m_upBelow, a + 1, b - 1);
    }
    m_outlineIndicesStale = false;
}

} // namespace game
