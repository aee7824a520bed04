// The first stage of a ground rebuild: the densities copied and packed to solid bits column by
// column, repeated columns marked, and the squares' configurations read from the bits.
#include "drag_mode/terrain/terrain_mesher.hpp"

#include "drag_mode/terrain/marching_squares.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace game {
namespace {

using namespace marching_squares;

// The kept copy of the densities and the solid bits, written out with vector instructions: a
// plain copy of a small grid is slow on some machines' string instructions, and both passes are a
// large share of a rebuild. AVX2 where the processor has it, SSE2 otherwise.
void CopyDensitiesPlain(const float* source, float* copy, size_t total) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= total; i += 16)
        for (size_t k = 0; k < 16; k += 4) _mm_storeu_ps(copy + i + k, _mm_loadu_ps(source + i + k));
#endif
    for (; i < total; ++i) copy[i] = source[i];
}

// Column by column, 64 nodes a word: bit y is set when node y is solid.
void PackSolidPlain(const float* column, uint64_t* solid, int nx, int ny, size_t words) {
    for (int x = 0; x < nx; ++x, column += ny, solid += words) {
        int y = 0;
        for (size_t w = 0; w < words; ++w) {
            const int end = std::min(ny, y + 64);
            uint64_t bits = 0;
#if defined(__SSE2__)
            const __m128 iso = _mm_set1_ps(TerrainMesher::isoLevel);
            for (; y + 16 <= end; y += 16) {
                const unsigned m = unsigned(_mm_movemask_ps(_mm_cmpge_ps(_mm_loadu_ps(column + y), iso))) |
                                   unsigned(_mm_movemask_ps(_mm_cmpge_ps(_mm_loadu_ps(column + y + 4), iso))) << 4 |
                                   unsigned(_mm_movemask_ps(_mm_cmpge_ps(_mm_loadu_ps(column + y + 8), iso))) << 8 |
                                   unsigned(_mm_movemask_ps(_mm_cmpge_ps(_mm_loadu_ps(column + y + 12), iso))) << 12;
                bits |= uint64_t(m) << (y & 63);
            }
#endif
            for (; y < end; ++y) bits |= uint64_t(column[y] >= TerrainMesher::isoLevel ? 1 : 0) << (y & 63);
            solid[w] = bits;
        }
    }
}

// same[x] is 1 when node column x holds the very densities of column x - 1 (compared as numbers,
// so a column with a density that is not a number repeats nothing); same[0] is 0.
void MarkRepeatedColumnsPlain(const float* column, uint16_t* same, int nx, int ny) {
    for (int x = 0; x < nx; ++x, column += ny) {
        bool equal = x > 0;
        for (int y = 0; y < ny && equal; ++y) equal = column[y] == column[y - ny];
        same[x] = equal ? 1 : 0;
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define LINKMOJI_TERRAIN_AVX2 1
// Copy, bits and repeated columns in one pass, so each density is loaded once.
__attribute__((target("avx2"))) void CopyAndPackSolidAvx2(const float* column, float* copy, uint64_t* solid,
                                                          uint16_t* same, int nx, int ny, size_t words) {
    const __m256 iso = _mm256_set1_ps(TerrainMesher::isoLevel);
    const __m256i inOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    for (int x = 0; x < nx; ++x, column += ny, copy += ny, solid += words) {
        // The first column is compared with itself, and its answer dropped below.
        const float* previous = x > 0 ? column - ny : column;
        __m256 equal = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
        bool tailEqual = true;
        // A column known to differ from the one before stops comparing: a carved one mostly
        // differs partway up.
        bool comparing = x > 0;
        int y = 0;
        for (size_t w = 0; w < words; ++w) {
            const int end = std::min(ny, y + 64);
            uint64_t bits = 0;
            for (; y + 32 <= end; y += 32) {
                const __m256 a = _mm256_loadu_ps(column + y), b = _mm256_loadu_ps(column + y + 8);
                const __m256 c = _mm256_loadu_ps(column + y + 16), d = _mm256_loadu_ps(column + y + 24);
                _mm256_storeu_ps(copy + y, a);
                _mm256_storeu_ps(copy + y + 8, b);
                _mm256_storeu_ps(copy + y + 16, c);
                _mm256_storeu_ps(copy + y + 24, d);
                if (comparing) {
                    equal = _mm256_and_ps(equal, _mm256_and_ps(_mm256_cmp_ps(a, _mm256_loadu_ps(previous + y), _CMP_EQ_OQ),
                                                               _mm256_cmp_ps(b, _mm256_loadu_ps(previous + y + 8), _CMP_EQ_OQ)));
                    equal = _mm256_and_ps(equal, _mm256_and_ps(_mm256_cmp_ps(c, _mm256_loadu_ps(previous + y + 16), _CMP_EQ_OQ),
                                                               _mm256_cmp_ps(d, _mm256_loadu_ps(previous + y + 24), _CMP_EQ_OQ)));
                }
                // Ordered comparison: a density that is not a number is not solid, as with >=. The
                // four masks are narrowed to bytes together, which interleaves them by 128-bit
                // half, and put back in order with one shuffle: fewer instructions than a mask
                // taken of each, in a loop bound by how many it issues.
                const __m256i ga = _mm256_castps_si256(_mm256_cmp_ps(a, iso, _CMP_GE_OQ));
                const __m256i gb = _mm256_castps_si256(_mm256_cmp_ps(b, iso, _CMP_GE_OQ));
                const __m256i gc = _mm256_castps_si256(_mm256_cmp_ps(c, iso, _CMP_GE_OQ));
                const __m256i gd = _mm256_castps_si256(_mm256_cmp_ps(d, iso, _CMP_GE_OQ));
                const __m256i bytes = _mm256_packs_epi16(_mm256_packs_epi32(ga, gb), _mm256_packs_epi32(gc, gd));
                const unsigned m = unsigned(_mm256_movemask_epi8(_mm256_permutevar8x32_epi32(bytes, inOrder)));
                bits |= uint64_t(m) << (y & 63);
            }
            for (; y < end; ++y) {
                copy[y] = column[y];
                tailEqual &= column[y] == previous[y];
                bits |= uint64_t(column[y] >= TerrainMesher::isoLevel ? 1 : 0) << (y & 63);
            }
            solid[w] = bits;
            comparing = comparing && _mm256_movemask_ps(equal) == 0xff;
        }
        same[x] = x > 0 && tailEqual && _mm256_movemask_ps(equal) == 0xff ? 1 : 0;
    }
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

void CopyAndPackSolid(const float* source, float* copy, uint64_t* solid, uint16_t* same, int nx, int ny,
                      size_t words) {
#if defined(LINKMOJI_TERRAIN_AVX2)
    if (HasAvx2()) return CopyAndPackSolidAvx2(source, copy, solid, same, nx, ny, words);
#endif
    CopyDensitiesPlain(source, copy, size_t(nx) * size_t(ny));
    PackSolidPlain(source, solid, nx, ny, words);
    MarkRepeatedColumnsPlain(source, same, nx, ny);
}

} // namespace

void TerrainMesher::SquareGrid::Prepare(const DensityMap& map, float squareSize) {
    const int nx = map.width(), ny = map.height();
    if (nx != m_nx || ny != m_ny) {
        m_nx = nx;
        m_ny = ny;
        m_words = (size_t(ny) + 63) / 64;
        m_surface.resize(size_t(nx) * size_t(ny));
        // One spare word, never written: the tracer reads a few bytes past a column's end.
        m_solid.resize(size_t(nx) * m_words + 1);
        m_solidAbove.resize(size_t(nx) * m_words);
        m_rowY.resize(size_t(ny));
        m_columnX.resize(size_t(nx));
        m_sameAsLeft.resize(size_t(nx));
    }
    m_size = squareSize;
    m_halfWidth = float(nx) * squareSize / 2;
    m_halfHeight = float(ny) * squareSize / 2;
    m_slotTableStale = true;
    for (int y = 0; y < ny; ++y) m_rowY[size_t(y)] = CornerPosition(0, y).y;
    for (int x = 0; x < nx; ++x) m_columnX[size_t(x)] = CornerPosition(x, 0).x;

    // The densities are kept for the views, which may be read after the caller's map has
    // changed; a build itself reads the caller's, still in the cache from the packing.
    const float* const source = map.values().data();
    CopyAndPackSolid(source, m_surface.data(), m_solid.data(), m_sameAsLeft.data(), nx, ny, m_words);
    m_density = source;
    const size_t words = m_words;
    for (int x = 0; x < nx; ++x) {
        const uint64_t* column = m_solid.data() + size_t(x) * words;
        uint64_t* above = m_solidAbove.data() + size_t(x) * words;
        for (size_t w = 0; w + 1 < words; ++w) above[w] = (column[w] >> 1) | (column[w + 1] << 63);
        above[words - 1] = column[words - 1] >> 1;
    }
}

void TerrainMesher::SquareGrid::BuildConfigurations() const {
    const int nx = m_nx, ny = m_ny;
    m_config.resize(size_t(squareCountX()) * size_t(squareCountY()));
    m_columns.resize(size_t(ny) * 5);
    m_activeColumns.resize(size_t(ny) * 2);
    if (nx < 2 || ny < 2) return;
    // Solid flags a node column at a time, then each square's configuration from the flags of its
    // two columns; both loops are plain byte work the compiler vectorises. Local pointers, as
    // byte stores would otherwise make the vectors reload their data.
    const float* const surface = m_surface.data();
    uint8_t* left = m_activeColumns.data();
    uint8_t* right = left + ny;
    uint8_t* const configs = m_config.data();
    const int sx = squareCountX(), sy = squareCountY();
    for (int y = 0; y < ny; ++y) left[y] = surface[y] >= isoLevel ? 1 : 0;
    for (int x = 0; x < sx; ++x) {
        const float* next = surface + size_t(x + 1) * size_t(ny);
        for (int y = 0; y < ny; ++y) right[y] = next[y] >= isoLevel ? 1 : 0;
        uint8_t* config = configs + size_t(x) * size_t(sy);
        for (int y = 0; y < sy; ++y)
            config[y] = uint8_t((left[y + 1] << 3) | (right[y + 1] << 2) | (right[y] << 1) | left[y]);
        std::swap(left, right);
    }
}

bool TerrainMesher::SquareGrid::RingEmpty() const {
    if (m_nx < 2 || m_ny < 2) return false;
    const uint64_t* first = m_solid.data();
    const uint64_t* last = m_solid.data() + size_t(m_nx - 1) * m_words;
    for (size_t w = 0; w < m_words; ++w)
        if (first[w] | last[w]) return false;
    const size_t topWord = size_t(m_ny - 1) >> 6;
    const uint64_t topBit = uint64_t(1) << ((m_ny - 1) & 63);
    for (int x = 1; x < m_nx - 1; ++x) {
        const uint64_t* column = m_solid.data() + size_t(x) * m_words;
        if ((column[0] & 1) || (column[topWord] & topBit)) return false;
    }
    return true;
}

void TerrainMesher::SquareGrid::EnsureSlotTable() const {
    if (!m_slotTableStale) return;
    // Points are numbered in the order squares first use them; this is the plain form of what
    // the build does quickly, and must agree with it.
    m_slotVertex.assign(size_t(m_nx) * size_t(m_ny) * 3, -1);
    int next = 0;
    const int sx = squareCountX(), sy = squareCountY();
    for (int x = 0; x < sx; ++x)
        for (int y = 0; y < sy; ++y) {
            const PointList& list = kConfigurations[configuration(x, y)];
            for (int k = 0; k < list.count; ++k) {
                const PointRef p = list.points[k];
                int& v = m_slotVertex[size_t(SlotIndex(NodeIndex(x + p.dx, y + p.dy), p.slot))];
                if (v < 0) v = next++;
            }
        }
    m_slotTableStale = false;
}

TerrainMesher::Node TerrainMesher::SquareGrid::SlotNode(int x, int y, int slot) const {
    EnsureSlotTable();
    return {SlotPosition(x, y, slot), m_slotVertex[size_t(SlotIndex(NodeIndex(x, y), slot))]};
}

TerrainMesher::ControlNode TerrainMesher::SquareGrid::controlNode(int x, int y) const {
    ControlNode c;
    static_cast<Node&>(c) = SlotNode(x, y, Corner);
    c.surface = m_density[size_t(NodeIndex(x, y))];
    c.active = c.surface >= isoLevel;
    c.above = SlotNode(x, y, Above);
    c.right = SlotNode(x, y, Right);
    return c;
}

TerrainMesher::Square TerrainMesher::SquareGrid::square(int x, int y) const {
    Square s;
    s.topLeft = controlNode(x, y + 1);
    s.topRight = controlNode(x + 1, y + 1);
    s.bottomRight = controlNode(x + 1, y);
    s.bottomLeft = controlNode(x, y);
    s.centreTop = s.topLeft.right;
    s.centreRight = s.bottomRight.above;
    s.centreBottom = s.bottomLeft.right;
    s.centreLeft = s.bottomLeft.above;
    s.configuration = configuration(x, y);
    return s;
}

} // namespace game
