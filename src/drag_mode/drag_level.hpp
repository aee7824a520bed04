#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "drag_mode/obstacle_set.hpp"
#include "drag_mode/terrain/density_map.hpp"
#include "engine/core/math.hpp"

namespace game {

/// A hole a region cuts at start: "circle" of `radius` or "rectangle" of `size` turned by
/// `rotation` degrees (its cut spans 70 % of the size). Level coordinates, world units.
struct DragStamp {
    std::string type = "circle";
    std::vector<float> position{0, 0};
    float radius = 0.5f;
    std::vector<float> size{1, 1};
    float rotation = 0;
};

/// One block of ground, centred at (x, y) of the level.
struct DragRegion {
    float x = 0;
    float y = 0;
    int width = 56;
    int height = 40;
    float scale = 0.1f;
    /// Place one of the "Prebuilds" sets, seeded by level number and height.
    bool randomObstacle = false;
    std::vector<DragStamp> stamps;
};

/// Obstacles at `position`: the named "Prebuilds" set, or the pieces given here.
struct DragObstacles {
    std::string set;
    std::vector<float> position{0, 0};
    std::vector<ObstaclePiece> pieces;
};

/// `count` balls laid out in rows filling the rectangle `size` centred at `position`, from the
/// bottom row up; `active` false makes them sleep until an active ball touches them.
struct DragBallGroup {
    int count = 0;
    std::vector<float> position{0, 0};
    std::vector<float> size{1, 0.5f};
    bool active = true;
};

struct DragSink {
    std::vector<float> position{0, 0};
    float radius = 0.25f;
};

/// A plank turning at `speed` degrees per second about its centre.
struct DragSpinner {
    std::vector<float> position{0, 0};
    std::vector<float> size{1.6f, 0.12f};
    float speed = 60;
};

/// One drag level as authored in content/drag_levels: its ground, obstacles, balls, sinks,
/// spinners, goal box and the carving route that wins it. Positions are level coordinates
/// (world units, y up; the level's origin is the world's).
struct DragLevel {
    std::string name;
    std::vector<DragRegion> regions;
    std::vector<DragObstacles> obstacles;
    std::vector<DragBallGroup> balls;
    std::vector<DragSink> sinks;
    std::vector<DragSpinner> spinners;
    std::vector<float> goal{0, 0};
    /// Points a finger carves through, in order, to win the level.
    std::vector<std::vector<float>> route;
    /// The file it came from (content-relative), for messages.
    std::string file;

    /// Ball radius before a ball's random scale, world units.
    static constexpr float kBallRadius = 0.5f;
    /// Largest ball radius after the scale.
    static constexpr float kMaxBallRadius = kBallRadius * 0.2f;
    static constexpr int kMaxBalls = 60;
    /// Size of the goal box (outer), world units.
    static constexpr float kGoalWidth = 1.5f;
    static constexpr float kGoalHeight = 0.9f;

    int ballCount() const;
    /// Centres of the balls of group g, in the order they are made.
    std::vector<engine::Vector2> BallPositions(const DragBallGroup& g) const;
    /// The densities of region r after its stamps, as the level starts (obstacle sets aside).
    DensityMap StartDensities(const DragRegion& r) const;
    /// Whether a point lies in solid ground at the level's start.
    bool InSolidGround(engine::Vector2 p) const;
    /// Left, right, bottom and top edges of the regions together.
    float minX() const, maxX() const, minY() const, maxY() const;
    /// y of the floor the goal box stands on.
    float floorY() const { return goal[1] - kGoalHeight / 2; }

    /// Throws engine::ContentError naming the file, the level and what is wrong.
    void Validate() const;

    struct LoadResult {
        std::vector<DragLevel> levels;
        /// One line per skipped file: file, level and what is wrong.
        std::vector<std::string> errors;
    };
    /// Every level file (*.json) in the content folder `folder`, in file-name order. A file that
    /// cannot be used is skipped and named in `errors`.
    static LoadResult LoadAll(std::string_view folder);
    /// One level from parsed JSON; throws engine::ContentError naming `file`.
    static DragLevel FromJson(const nlohmann::json& j, std::string_view file);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DragStamp, type, position, radius, size, rotation)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DragRegion, x, y, width, height, scale, randomObstacle, stamps)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DragObstacles, set, position, pieces)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DragBallGroup, count, position, size, active)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DragSink, position, radius)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DragSpinner, position, size, speed)

} // namespace game
