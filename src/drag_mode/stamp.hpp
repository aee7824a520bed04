#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class RegionGenerator;

/// A fixed hole a region cuts when its level starts: a circle of `radius`, or a rectangle of
/// `size` turned with the stamp's object (its cut spans 70 % of `size`). World units.
class Stamp : public engine::Component {
public:
    enum class CutterType { Circle = 0, Rectangle = 1 };
    CutterType cutterType = CutterType::Circle;
    float radius = 1;
    engine::Vector2 size{1, 1};

    engine::Vector2 leftTop() const;
    engine::Vector2 rightTop() const;
    engine::Vector2 rightBottom() const;
    engine::Vector2 leftBottom() const;

    void CutStamp(RegionGenerator& region) const;

private:
    // Position, right and up directions of the stamp in the world.
    void Frame(engine::Vector2& p, engine::Vector2& right, engine::Vector2& up) const;
    /// The point ±1 half-width along the stamp's right and ±1 half-height along its up, shrunk.
    engine::Vector2 Corner(float alongRight, float alongUp) const;
};

} // namespace game
