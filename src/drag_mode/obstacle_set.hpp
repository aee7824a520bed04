#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// One piece of an obstacle set, placed relative to the set's origin (world units, degrees).
struct ObstaclePiece {
    /// "circle" (a peg of `radius`) or "box" (a plank of `size`).
    std::string shape = "box";
    std::vector<float> position{0, 0};
    std::vector<float> size{1, 0.2f};
    float radius = 0.2f;
    float rotation = 0;
    /// Degrees per second; non-zero makes the piece a spinner turning about its centre.
    float spinSpeed = 0;
};

/// An authored group of obstacles that a region can place over its ground ("Prebuilds" content:
/// one JSON file per set).
struct ObstacleSet {
    std::string name;
    std::vector<ObstaclePiece> pieces;

    /// Every set in the content folder `folder` (e.g. "Prebuilds"), in file-name order, so a
    /// seeded pick is the same on every machine. Throws engine::ContentError naming the file and
    /// the place when a file is malformed or a piece is unusable.
    static std::vector<ObstacleSet> LoadAll(std::string_view folder);
    /// Checks a parsed set; throws engine::ContentError naming `file` and the place.
    void Validate(std::string_view file) const;
    /// Creates the set's objects under `parent`, at the parent's origin: static pegs and planks,
    /// spinners as kinematic bodies turning at their speed.
    engine::GameObject& Instantiate(engine::GameObject& parent) const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ObstaclePiece, shape, position, size, radius, rotation, spinSpeed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ObstacleSet, name, pieces)

} // namespace game
