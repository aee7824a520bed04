/*
 * Builds a playable scene in one pass, inside the callback given to the world's Build. A helper
 * assembles each ground region from the same set of components and hands back its object, so the
 * caller can vary a region afterwards or hang stamps beneath it. The input chain is wired last,
 * from touch area to cutter to level manager, because each link stores the address of the one
 * before.
 */
#include "drag_mode/terrain_test_level.hpp"

#include <string>

#include "drag_mode/cutter.hpp"
#include "drag_mode/level_manager.hpp"
#include "drag_mode/mesh_generator.hpp"
#include "drag_mode/region_generator.hpp"
#include "drag_mode/stamp.hpp"
#include "drag_mode/terrain_view.hpp"
#include "drag_mode/touch_area.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace game {
namespace {

using engine::GameObject;

// The width, height and scale are shared by all regions: 40 times 0.1 is 4, the same as the step
// between the y values 2.6, -1.4 and -5.4 passed in. Change one and the others need to follow.
GameObject& Region(GameObject& parent, const std::string& name, float y) {
    GameObject& region = GameObject::Create(name, parent);
    region.transform().SetLocalPosition({0, y, 0});
    region.AddComponent<engine::PolygonCollider2D>();
    auto& mesh = region.AddComponent<MeshGenerator>();
    mesh.wallHeight = 0.5f;
    // TerrainView looks up the MeshGenerator on its own object when it awakes, and without one it
    // never subscribes to builds and draws nothing.
    region.AddComponent<TerrainView>();
    auto& generator = region.AddComponent<RegionGenerator>();
    generator.scale = 0.1f;
    generator.width = 56;
    generator.height = 40;
    return region;
}

} // namespace

void BuildTerrainTestLevel() {
    engine::World::Get().Build([] {
        GameObject& camera = GameObject::Create("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().SetPosition({0, 0, -10});
        auto& cam = camera.AddComponent<engine::Camera>();
        cam.orthographicSize = 5;
        cam.backgroundColor = engine::Color::Bytes(120, 178, 214);

        GameObject& level = GameObject::Create("TerrainTestLevel");
        GameObject& top = Region(level, "Region Top", 2.6f);
        GameObject& middle = Region(level, "Region Middle", -1.4f);
        GameObject& bottom = Region(level, "Region Bottom", -5.4f);
        // The pointer needs no check, since Region has just added this component.
        bottom.GetComponent<RegionGenerator>()->randomObstacle = true;

        GameObject& hole = GameObject::Create("Stamp Hole", top);
        // Relative to the region, so moving the region carries its stamp along.
        hole.transform().SetLocalPosition({1.2f, -0.3f, 0});
        hole.AddComponent<Stamp>().radius = 0.9f;

        GameObject& slot = GameObject::Create("Stamp Slot", middle);
        slot.transform().SetLocalPosition({-1.0f, 0.2f, 0});
        slot.transform().SetLocalRotation(30);
        auto& rect = slot.AddComponent<Stamp>();
        rect.cutterType = Stamp::CutterType::Rectangle;
        rect.size = {2.4f, 0.9f};

        for (int i = 0; i < 6; ++i) {
            GameObject& ball = GameObject::Create("Ball " + std::to_string(i), level);
            ball.tag = "Ball";
            // Centred on x = 0: the six balls run from -1.5 to -1.5 + 0.6 * 5 = 1.5.
            ball.transform().SetLocalPosition({-1.5f + 0.6f * float(i), 4.9f, 0});
            ball.transform().SetLocalScale({0.3f, 0.3f, 1});
            ball.AddComponent<engine::Rigidbody2D>();
            ball.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
            auto& look = ball.AddComponent<engine::SpriteRenderer>();
            look.circle = true;
            look.color = engine::Color::Bytes(233, 78, 119);
            look.sortingOrder = 3;
        }

        GameObject& canvas = engine::Canvas::Create("Canvas");
        GameObject& touch = GameObject::Create("InputButton", canvas);
        touch.transform().Stretch();
        // Fully transparent, so the graphic that receives touches does not hide the level.
        touch.AddComponent<engine::Image>().color = engine::Color::clear();
        auto& area = touch.AddComponent<TouchArea>();

        GameObject& tool = GameObject::Create("Cutter");
        auto& cutter = tool.AddComponent<Cutter>();
        cutter.radius = 0.35f;
        cutter.inputButton = &area;

        GameObject& manager = GameObject::Create("LevelManager");
        manager.AddComponent<LevelManager>().player = &cutter;
    });
}

} // namespace game
