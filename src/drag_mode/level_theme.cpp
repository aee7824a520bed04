#include "drag_mode/level_theme.hpp"

#include "drag_mode/terrain_view.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

namespace {
engine::Color Pick(const std::vector<engine::Color>& list, engine::Color fallback) {
    if (list.empty()) return fallback;
    return list[size_t(engine::Random::Range(0, int(list.size())))];
}
void Tint(const std::vector<engine::Ref<engine::SpriteRenderer>>& parts, engine::Color c) {
    for (const auto& p : parts)
        if (engine::SpriteRenderer* r = p.get()) r->color = c;
}
} // namespace

void LevelTheme::OnEnable() {
    wall = finishBase = Pick(wallColors, wall);
    sandWall = sand = giftBoxLid = Pick(sandColors, sand);
    bg = Pick(bgColors, bg);
    giftBoxLid.a = 0.6f;
    Apply();
}

// Parts made after the theme woke get their colours before the first frame.
void LevelTheme::Start() { Apply(); }

void LevelTheme::Apply() {
    Tint(wallParts, wall);
    Tint(finishBaseParts, finishBase);
    Tint(giftBoxLidParts, giftBoxLid);
    if (engine::Camera* cam = mainCamera.get()) cam->backgroundColor = bg;
    // The sand's edge is drawn darker than its face so the carved outline reads.
    const engine::Color edge{sandWall.r * 0.72f, sandWall.g * 0.62f, sandWall.b * 0.5f, 1};
    for (const auto& root : engine::World::Get().roots())
        if (!root->IsDestroyed())
            for (TerrainView* view : root->GetComponentsInChildren<TerrainView>(true)) {
                view->sandColor = sand;
                view->edgeColor = edge;
            }
}

} // namespace game
