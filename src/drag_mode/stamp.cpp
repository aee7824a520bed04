/*
 * Cuts a stamp's shape out of a region, placed by the stamp's own world transform. Circles use the
 * radius unchanged, while rectangles are turned with the stamp and shrunk towards its centre.
 */
#include "drag_mode/stamp.hpp"

#include <cmath>

#include "drag_mode/region_generator.hpp"
#include "engine/core/game_object.hpp"

namespace game {
namespace {
// The rectangle is cut at 70 % of its size.
constexpr float kShrink = 0.7f;
} // namespace

void Stamp::Frame(engine::Vector2& p, engine::Vector2& right, engine::Vector2& up) const {
    const engine::Vector3 pos = transform().position();
    const float rad = transform().rotation() * engine::Mathf::Deg2Rad;
    p = {pos.x, pos.y};
    right = {std::cos(rad), std::sin(rad)};
    up = {-std::sin(rad), std::cos(rad)};
}

// The arguments are signs that choose a side along each axis. For an unrotated stamp of size (2,
// 1), Corner(-1, 1) lies 0.7 left of the centre and 0.35 above it.
engine::Vector2 Stamp::Corner(float alongRight, float alongUp) const {
    engine::Vector2 p, r, u;
    Frame(p, r, u);
    return p + (r * (alongRight * size.x / 2) + u * (alongUp * size.y / 2)) * kShrink;
}

engine::Vector2 Stamp::leftTop() const { return Corner(-1, 1); }
engine::Vector2 Stamp::rightTop() const { return Corner(1, 1); }
engine::Vector2 Stamp::rightBottom() const { return Corner(1, -1); }
engine::Vector2 Stamp::leftBottom() const { return Corner(-1, -1); }

void Stamp::CutStamp(RegionGenerator& region) const {
    if (cutterType == CutterType::Circle)
        region.Cut(transform().position(), radius);
    else
        region.Cut(leftTop(), rightTop(), rightBottom(), leftBottom());
}

} // namespace game
