#pragma once
#include <vector>

#include "drag_mode/drag_level.hpp"

namespace engine {
class GameObject;
}

namespace game {

class LevelTheme;

/// Turns an authored drag level into its scene objects, hidden until the level controller
/// shows it: side walls and floor, ground regions with their stamps, obstacles, spinners, sinks,
/// balls and the gift box goal. The goal's balls-needed label goes under `hud` (a canvas
/// object). Parts the theme colours are handed to `theme`.
class DragLevelBuilder {
public:
    DragLevelBuilder(engine::GameObject& parent, engine::GameObject& hud, LevelTheme* theme);
    engine::GameObject& Build(const DragLevel& level, int index);
    /// A ball's body and collider, as every level's balls have them.
    static void AddBallPhysics(engine::GameObject& ball);

private:
    void Walls(const DragLevel& level, engine::GameObject& root);
    void Regions(const DragLevel& level, engine::GameObject& root);
    void Obstacles(const DragLevel& level, engine::GameObject& root);
    void Balls(const DragLevel& level, engine::GameObject& root);
    void Goal(const DragLevel& level, engine::GameObject& root, int index);

    engine::GameObject& m_parent;
    engine::GameObject& m_hud;
    LevelTheme* m_theme;
    std::vector<ObstacleSet> m_prebuilds;
    bool m_prebuildsLoaded = false;
};

} // namespace game
