/*
 * Loads obstacle sets from JSON, checks them and builds their game objects. LoadAll validates each
 * set before returning it, and Instantiate relies on that: it indexes position and size without
 * checking their lengths. A set built by other means should pass Validate first.
 */
#include "drag_mode/obstacle_set.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {
namespace {

bool Finite(float v) { return std::isfinite(v); }

// Planks and pegs are drawn in the dark wood colour of the level theme's walls until a theme
// recolours them.
constexpr engine::Color kObstacleColour = engine::Color::Bytes(121, 85, 61);

} // namespace

// Stops at the first unusable piece. Size is checked only for boxes and radius only for circles,
// since the other shape does not use them.
void ObstacleSet::Validate(std::string_view file) const {
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ObstaclePiece& p = pieces[i];
        const std::string place = "field /pieces/" + std::to_string(i);
        if (p.shape != "box" && p.shape != "circle")
            throw engine::ContentError(std::string(file), place + "/shape",
                                       "\"box\" or \"circle\", not \"" + p.shape + "\"");
        if (p.position.size() != 2 || !Finite(p.position[0]) || !Finite(p.position[1]))
            throw engine::ContentError(std::string(file), place + "/position", "two numbers [x, y]");
        // The length test comes first, so the elements are read only when both exist. Writing !(x
        // > 0) also rejects NaN, which x <= 0 would let through; infinity is left to Finite.
        if (p.shape == "box" &&
            (p.size.size() != 2 || !(p.size[0] > 0) || !(p.size[1] > 0) || !Finite(p.size[0]) || !Finite(p.size[1])))
            throw engine::ContentError(std::string(file), place + "/size", "two positive numbers [width, height]");
        if (p.shape == "circle" && (!(p.radius > 0) || !Finite(p.radius)))
            throw engine::ContentError(std::string(file), place + "/radius", "a positive number");
        if (!Finite(p.rotation) || !Finite(p.spinSpeed))
            throw engine::ContentError(std::string(file), place, "finite rotation and spinSpeed");
    }
}

std::vector<ObstacleSet> ObstacleSet::LoadAll(std::string_view folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path dir = engine::Resources::ContentRoot() / std::string(folder);
    // With the error code overload, a missing folder yields no entries and so an empty result
    // instead of an exception.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order; sorting keeps a given index pointing at the same
    // set.
    std::sort(names.begin(), names.end());
    std::vector<ObstacleSet> sets;
    for (const std::string& n : names) {
        const std::string relative = std::string(folder) + "/" + n;
        ObstacleSet set = engine::Resources::FromJson<ObstacleSet>(engine::Resources::LoadJson(relative), relative);
        set.Validate(relative);
        // An unnamed set takes its file's stem, so pegs.json becomes "pegs".
        if (set.name.empty()) set.name = fs::path(n).stem().string();
        sets.push_back(std::move(set));
    }
    return sets;
}

// Every piece hangs under one new root, so the returned object moves or removes the whole set.
// Positions and rotations are local to that root.
engine::GameObject& ObstacleSet::Instantiate(engine::GameObject& parent) const {
    engine::GameObject& root = engine::GameObject::Create(name.empty() ? "Obstacles" : name, parent);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ObstaclePiece& p = pieces[i];
        engine::GameObject& piece = engine::GameObject::Create(p.shape + " " + std::to_string(i), root);
        piece.tag = "Obstacle";
        piece.transform().SetLocalPosition({p.position[0], p.position[1], 0});
        piece.transform().SetLocalRotation(p.rotation);
        auto& look = piece.AddComponent<engine::SpriteRenderer>();
        look.color = kObstacleColour;
        look.sortingOrder = 2;
        // Only spinners get a body. Being kinematic, they keep their angular velocity when balls
        // hit them.
        if (p.spinSpeed != 0) {
            auto& body = piece.AddComponent<engine::Rigidbody2D>();
            body.SetIsKinematic(true);
            body.SetAngularVelocity(p.spinSpeed);
        }
        if (p.shape == "circle") {
            piece.AddComponent<engine::CircleCollider2D>().radius = p.radius;
            look.circle = true;
            // The sprite is sized by diameter to match the collider: radius 0.2 draws 0.4 wide.
            look.size = {p.radius * 2, p.radius * 2};
        } else {
            piece.AddComponent<engine::BoxCollider2D>().size = {p.size[0], p.size[1]};
            look.size = {p.size[0], p.size[1]};
        }
    }
    return root;
}

} // namespace game
