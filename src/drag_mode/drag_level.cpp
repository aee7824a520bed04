/*
 * Reads drag levels from JSON, checks them and works out their starting geometry: where the balls
 * hang and which ground is solid. LoadAll takes the files in name order through FromJson, which
 * checks structure, and then Validate, which checks values and placement. A ContentError from
 * either becomes a message, so a bad file costs just its own level. Validate tests placement with
 * BallPositions and InSolidGround, the latter sampling the map that StartDensities carves.
 */
#include "drag_mode/drag_level.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "drag_mode/terrain/terrain_mesher.hpp"
#include "engine/core/resources.hpp"

namespace game {
namespace {

// The largest ball's diameter plus a gap of 0.02, so neighbours in a group do not start out
// overlapping.
constexpr float kBallSpacing = DragLevel::kMaxBallRadius * 2 + 0.02f;
// The goal may sit this far below the lowest ground, no further: balls must still find it.
constexpr float kGoalDepthBelowGround = 4;

bool Finite(float v) { return std::isfinite(v); }
bool Point(const std::vector<float>& p) { return p.size() == 2 && Finite(p[0]) && Finite(p[1]); }
bool Size(const std::vector<float>& s) { return s.size() == 2 && Finite(s[0]) && Finite(s[1]) && s[0] > 0 && s[1] > 0; }
// Indexes without a check, so the list must have passed Point or Size first.
engine::Vector2 V(const std::vector<float>& p) { return {p[0], p[1]}; }
std::string Xy(engine::Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", double(p.x), double(p.y));
    return buf;
}

} // namespace

int DragLevel::ballCount() const {
    int n = 0;
    for (const auto& g : balls) n += g.count;
    return n;
}

// Fills the group's box row by row from the bottom, with the columns centred on its x. The count
// alone decides the number of rows; the box's height just sets where the lowest row lies. A
// malformed group yields no positions.
std::vector<engine::Vector2> DragLevel::BallPositions(const DragBallGroup& g) const {
    std::vector<engine::Vector2> out;
    if (g.count <= 0 || !Point(g.position) || !Size(g.size)) return out;
    // A box narrower than one ball still gets a column, which also keeps the division by `columns`
    // below valid.
    const int columns = std::max(1, int(g.size[0] / kBallSpacing));
    const float left = g.position[0] - float(columns - 1) * kBallSpacing / 2;
    const float bottom = g.position[1] - g.size[1] / 2 + kMaxBallRadius;
    for (int i = 0; i < g.count; ++i) {
        // With 3 columns, ball 7 lands in row 2, column 1.
        const int row = i / columns, column = i % columns;
        // Every other row sits half a ball over, so a heap settles instead of standing in towers.
        const float shift = (row % 2) ? kBallSpacing / 4 : -kBallSpacing / 4;
        // A single column gets no sideways shift and stands as a straight stack.
        out.push_back({left + float(column) * kBallSpacing + (columns > 1 ? shift : 0), bottom + float(row) * kBallSpacing});
    }
    return out;
}

// Starts from ground filled by FillSolidWithMargin and cuts the stamps out of it, so stamps can
// remove ground but not add it.
DensityMap DragLevel::StartDensities(const DragRegion& r) const {
    DensityMap map(r.width, r.height, r.scale);
    map.FillSolidWithMargin();
    // The region's x and y are its centre, while the origin is node (0, 0). A width of 5 nodes at
    // scale 0.5 spans 2 units, so x = 0 puts the origin at -1.
    map.SetOrigin({r.x - float(r.width - 1) * r.scale / 2, r.y - float(r.height - 1) * r.scale / 2});
    for (const DragStamp& s : r.stamps) {
        if (!Point(s.position)) continue;
        const engine::Vector2 p = V(s.position);
        if (s.type == "circle") {
            map.CutCircle(p, s.radius);
        } else if (s.size.size() == 2) {
            const float a = s.rotation * 3.14159265f / 180;
            // The rectangle's own axes after a counter-clockwise turn: at 90 degrees `right`
            // points to (0, 1) and `up` to (-1, 0).
            const engine::Vector2 right{std::cos(a), std::sin(a)}, up{-std::sin(a), std::cos(a)};
            const float hx = s.size[0] / 2, hy = s.size[1] / 2;
            // Corners lie at 0.7 of the half size: a stamp of size [2, 1] reaches 0.7 along
            // `right` and 0.35 along `up`.
            auto corner = [&](float sr, float su) { return p + (right * (sr * hx) + up * (su * hy)) * 0.7f; };
            // The corners go round the outline from top left through top right; taken out of order
            // the edges would cross.
            map.CutRectangle(corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1));
        }
    }
    return map;
}

// A point counts as solid if any region is solid there, even where another region covering it is
// carved open. Each call rebuilds the density maps, so it suits load-time checks rather than
// per-frame use.
bool DragLevel::InSolidGround(engine::Vector2 p) const {
    for (const DragRegion& r : regions) {
        const DensityMap map = StartDensities(r);
        // World to node units: with origin -1 and scale 0.5, x = 0.25 becomes 2.5, halfway between
        // nodes 2 and 3.
        const float fx = (p.x - map.origin().x) / r.scale, fy = (p.y - map.origin().y) / r.scale;
        if (fx < 0 || fy < 0 || fx > float(r.width - 1) || fy > float(r.height - 1)) continue;
        // Keeps the +1 neighbours inside the map. On the last node of a width of 5, fx = 4 gives
        // x0 = 3 and tx = 1, which reads node 4 alone.
        const int x0 = std::min(int(fx), r.width - 2), y0 = std::min(int(fy), r.height - 2);
        const float tx = fx - float(x0), ty = fy - float(y0);
        // Bilinear blend of the four surrounding nodes; the weights add up to 1.
        const float d = map.at(x0, y0) * (1 - tx) * (1 - ty) + map.at(x0 + 1, y0) * tx * (1 - ty) +
                        map.at(x0, y0 + 1) * (1 - tx) * ty + map.at(x0 + 1, y0 + 1) * tx * ty;
        if (d >= TerrainMesher::isoLevel) return true;
    }
    return false;
}

// Without regions the minimum stays at 1e9 and the matching maximum at -1e9; Validate rejects an
// empty list before it uses these bounds.
float DragLevel::minX() const {
    float v = 1e9f;
    for (const auto& r : regions) v = std::min(v, r.x - float(r.width - 1) * r.scale / 2);
    return v;
}
float DragLevel::maxX() const {
    float v = -1e9f;
    for (const auto& r : regions) v = std::max(v, r.x + float(r.width - 1) * r.scale / 2);
    return v;
}
float DragLevel::minY() const {
    float v = 1e9f;
    for (const auto& r : regions) v = std::min(v, r.y - float(r.height - 1) * r.scale / 2);
    return v;
}
float DragLevel::maxY() const {
    float v = -1e9f;
    for (const auto& r : regions) v = std::max(v, r.y + float(r.height - 1) * r.scale / 2);
    return v;
}

// Throws at the first rule broken. Regions come before balls and goal because InSolidGround
// divides by the scale and needs at least two nodes each way.
void DragLevel::Validate() const {
    const std::string level = "level \"" + name + "\"";
    auto fail = [&](const std::string& place, const std::string& expected) {
        throw engine::ContentError(file, level + ", " + place, expected);
    };
    if (regions.empty()) fail("field /regions", "at least one region");
    for (size_t i = 0; i < regions.size(); ++i) {
        const DragRegion& r = regions[i];
        const std::string place = "field /regions/" + std::to_string(i);
        if (r.width < 3 || r.height < 3 || r.width > 512 || r.height > 512) fail(place, "width and height of 3 to 512 nodes");
        // Written as !(scale > 0) so that NaN fails too; scale <= 0 would let it pass.
        if (!(r.scale > 0) || !Finite(r.scale) || !Finite(r.x) || !Finite(r.y)) fail(place, "finite x, y and a positive scale");
        for (size_t k = 0; k < r.stamps.size(); ++k) {
            const DragStamp& s = r.stamps[k];
            const std::string sp = place + "/stamps/" + std::to_string(k);
            if (s.type != "circle" && s.type != "rectangle") fail(sp + "/type", "\"circle\" or \"rectangle\", not \"" + s.type + "\"");
            if (!Point(s.position)) fail(sp + "/position", "two numbers [x, y]");
            if (s.type == "circle" && (!(s.radius > 0) || !Finite(s.radius))) fail(sp + "/radius", "a positive number");
            if (s.type == "rectangle" && (!Size(s.size) || !Finite(s.rotation))) fail(sp, "a positive size [w, h] and a finite rotation");
        }
    }
    if (balls.empty()) fail("field /balls", "at least one ball group");
    int total = 0;
    for (size_t i = 0; i < balls.size(); ++i) {
        const DragBallGroup& g = balls[i];
        const std::string place = "field /balls/" + std::to_string(i);
        if (g.count < 1) fail(place + "/count", "at least one ball");
        if (!Point(g.position)) fail(place + "/position", "two numbers [x, y]");
        if (!Size(g.size)) fail(place + "/size", "two positive numbers [width, height]");
        total += g.count;
        // Checks ball centres, not whole circles, against the carved ground.
        for (engine::Vector2 p : BallPositions(g))
            if (InSolidGround(p)) fail(place, "balls in open space; the ball at " + Xy(p) + " is inside solid ground");
    }
    if (total > kMaxBalls) fail("field /balls", "at most " + std::to_string(kMaxBalls) + " balls, not " + std::to_string(total));
    if (std::none_of(balls.begin(), balls.end(), [](const DragBallGroup& b) { return b.active; })) fail("field /balls", "at least one group of active balls");
    if (!Point(goal)) fail("field /goal", "two numbers [x, y]");
    const engine::Vector2 g = V(goal);
    // The goal's whole width must lie within the regions, while its height may drop below them:
    // with the lowest ground at -10, y may go down to -14.
    if (g.x - kGoalWidth / 2 < minX() || g.x + kGoalWidth / 2 > maxX() || g.y > maxY() || g.y < minY() - kGoalDepthBelowGround)
        fail("field /goal", "a goal under the regions, within their width; " + Xy(g) + " is outside them");
    if (InSolidGround(g)) fail("field /goal", "a goal in open space; " + Xy(g) + " is inside solid ground");
    for (size_t i = 0; i < sinks.size(); ++i)
        if (!Point(sinks[i].position) || !(sinks[i].radius > 0)) fail("field /sinks/" + std::to_string(i), "a position and a positive radius");
    for (size_t i = 0; i < spinners.size(); ++i)
        if (!Point(spinners[i].position) || !Size(spinners[i].size) || !Finite(spinners[i].speed))
            fail("field /spinners/" + std::to_string(i), "a position, a positive size and a finite speed");
    for (size_t i = 0; i < obstacles.size(); ++i) {
        if (!Point(obstacles[i].position)) fail("field /obstacles/" + std::to_string(i) + "/position", "two numbers [x, y]");
        // Wraps the placement's own pieces in a temporary set, so they go through ObstacleSet's
        // checks and errors name this level's file.
        ObstacleSet inline_{obstacles[i].set, obstacles[i].pieces};
        inline_.Validate(file);
    }
    if (route.size() < 2) fail("field /route", "at least two points");
    for (size_t i = 0; i < route.size(); ++i)
        if (!Point(route[i])) fail("field /route/" + std::to_string(i), "two numbers [x, y]");
}

DragLevel DragLevel::FromJson(const nlohmann::json& j, std::string_view file) {
    DragLevel l;
    l.file = std::string(file);
    // The file name without its extension serves until a "name" field replaces it, so later errors
    // can name the level either way.
    l.name = std::filesystem::path(std::string(file)).stem().string();
    const auto& fields = j;
    if (!fields.is_object()) throw engine::ContentError(l.file, "the top level", "an object");
    try {
        if (fields.contains("name")) l.name = fields.at("name").get<std::string>();
        try {
            engine::Resources::CheckRecordNumbers(fields, l.file);
        } catch (const engine::ContentError& e) {
            // Thrown again with the level's name put in front of the place.
            throw engine::ContentError(l.file, "level \"" + l.name + "\", " + e.Place(), e.Expected());
        }
        // The level cannot be played without these; everything else may be left out.
        for (const char* key : {"regions", "balls", "goal", "route"})
            if (!fields.contains(key))
                throw engine::ContentError(l.file, "level \"" + l.name + "\", field /" + key,
                                           std::string("the field \"") + key + "\"");
        l.regions = fields.at("regions").get<std::vector<DragRegion>>();
        l.balls = fields.at("balls").get<std::vector<DragBallGroup>>();
        l.goal = fields.at("goal").get<std::vector<float>>();
        l.route = fields.at("route").get<std::vector<std::vector<float>>>();
        if (fields.contains("obstacles")) l.obstacles = fields.at("obstacles").get<std::vector<DragObstacles>>();
        if (fields.contains("sinks")) l.sinks = fields.at("sinks").get<std::vector<DragSink>>();
        if (fields.contains("spinners")) l.spinners = fields.at("spinners").get<std::vector<DragSpinner>>();
    } catch (const nlohmann::json::exception& e) {
        // LoadAll catches just ContentError, so a JSON exception left as it is would end the whole
        // load instead of skipping one level.
        throw engine::ContentError(l.file, "level \"" + l.name + "\", " + engine::Resources::PlaceOf(e.what()),
                                   engine::Resources::ExpectedOf(e.what()));
    }
    return l;
}

DragLevel::LoadResult DragLevel::LoadAll(std::string_view folder) {
    namespace fs = std::filesystem;
    LoadResult out;
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path dir = engine::Resources::ContentRoot() / std::string(folder);
    // A folder that cannot be opened sets `ec` and gives an empty range, so the failure becomes a
    // message below instead of an exception.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
    if (ec) out.errors.push_back("drag levels: cannot read the folder " + dir.string() + ": " + ec.message());
    // Directory order is unspecified, so sorting fixes the level order. It compares text:
    // "10.json" comes before "2.json".
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        const std::string relative = std::string(folder) + "/" + n;
        try {
            DragLevel level = FromJson(engine::Resources::LoadJson(relative), relative);
            // Runs before the push, so the returned list holds just levels that passed.
            level.Validate();
            out.levels.push_back(std::move(level));
        } catch (const engine::ContentError& e) {
            out.errors.push_back(std::string("drag level skipped: ") + e.what());
        }
    }
    return out;
}

} // namespace game
