#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Camera;
class SpriteRenderer;
} // namespace engine

namespace game {

/// Colours a drag level at random from its lists: the walls and the goal's base, the sand, its
/// edge and the gift box's lid, and the background.
class LevelTheme : public engine::Component {
public:
    std::vector<engine::Color> sandColors, wallColors, bgColors;
    /// The colours drawn ("materials" shared by everything of that kind).
    engine::Color wall, sand, sandWall, bg, finishBase, giftBoxLid;
    engine::Ref<engine::Camera> mainCamera;
    /// What wears each colour.
    std::vector<engine::Ref<engine::SpriteRenderer>> wallParts, finishBaseParts, giftBoxLidParts;

    void OnEnable() override;
    void Start() override;

private:
    void Apply();
};

} // namespace game
