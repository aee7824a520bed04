#pragma once
#include <cstdint>
#include <type_traits>

// The marching-squares polygons of the sixteen square configurations, shared by the surface
// build and the mesh to draw.
namespace game::marching_squares {

// The eight points of a square: its corners and the iso crossings on its edges, each named by the
// grid node that owns it (offset from the square's bottom-left node) and which of the node's
// three points it is.
struct PointRef {
    uint8_t dx, dy, slot;
};
enum : uint8_t { kCorner = 0, kAbove = 1, kRight = 2 };
inline constexpr PointRef TL{0, 1, kCorner}, TR{1, 1, kCorner}, BR{1, 0, kCorner}, BL{0, 0, kCorner};
inline constexpr PointRef CT{0, 1, kRight}, CR{1, 0, kAbove}, CB{0, 0, kRight}, CL{0, 0, kAbove};

struct PointList {
    uint8_t count;
    PointRef points[6];
};

// Each configuration's polygon, in the order its points are numbered and fanned.
inline constexpr PointList kConfigurations[16] = {
    {0, {}},
    {3, {CB, BL, CL}},
    {3, {CR, BR, CB}},
    {4, {CR, BR, BL, CL}},
    {3, {CT, TR, CR}},
    {6, {CT, TR, CR, CB, BL, CL}},
    {4, {CT, TR, BR, CB}},
    {5, {CT, TR, BR, BL, CL}},
    {3, {TL, CT, CL}},
    {4, {TL, CT, CB, BL}},
    {6, {TL, CT, CR, BR, CB, CL}},
    {5, {TL, CT, CR, BR, BL}},
    {4, {TL, TR, CR, CL}},
    {5, {TL, TR, CR, CB, BL}},
    {5, {TL, TR, BR, CB, CL}},
    {4, {TL, TR, BR, BL}},
};
inline constexpr int kSolid = 15;

// Calls f(std::integral_constant<int, C>{}) for a partly solid configuration C (1 to 14), so each
// gets a body of its own with its points known when compiled; 0 and 15 call nothing.
template <class F> void WithMixedConfiguration(int configuration, F&& f) {
    switch (configuration) {
    case 1: return f(std::integral_constant<int, 1>{});
    case 2: return f(std::integral_constant<int, 2>{});
    case 3: return f(std::integral_constant<int, 3>{});
    case 4: return f(std::integral_constant<int, 4>{});
    case 5: return f(std::integral_constant<int, 5>{});
    case 6: return f(std::integral_constant<int, 6>{});
    case 7: return f(std::integral_constant<int, 7>{});
    case 8: return f(std::integral_constant<int, 8>{});
    case 9: return f(std::integral_constant<int, 9>{});
    case 10: return f(std::integral_constant<int, 10>{});
    case 11: return f(std::integral_constant<int, 11>{});
    case 12: return f(std::integral_constant<int, 12>{});
    case 13: return f(std::integral_constant<int, 13>{});
    case 14: return f(std::integral_constant<int, 14>{});
    default: return;
    }
}

} // namespace game::marching_squares
