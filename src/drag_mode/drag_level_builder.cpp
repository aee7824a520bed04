/*
 * Turns one DragLevel into a tree of game objects: walls and floor, ground regions, obstacles,
 * balls and the goal box, all under one root that is handed back inactive. The goal's label and
 * confetti go under the separate HUD parent and follow the box through anchors. Positions and
 * sizes are read as elements 0 and 1, so each such list must hold at least two numbers before
 * Build is called. A theme, if given, collects the sprites it is to colour while the parts are
 * made. The obstacle sets are loaded on first need and kept for later levels.
 */
#include "drag_mode/drag_level_builder.hpp"

#include <string>

#include "drag_mode/ball.hpp"
#include "drag_mode/destroyer.hpp"
#include "drag_mode/finish.hpp"
#include "drag_mode/drag_level_info.hpp"
#include "drag_mode/gift_box_view.hpp"
#include "drag_mode/level_theme.hpp"
#include "drag_mode/mesh_generator.hpp"
#include "drag_mode/region_generator.hpp"
#include "drag_mode/rotating.hpp"
#include "drag_mode/stamp.hpp"
#include "drag_mode/terrain_view.hpp"
#include "drag_mode/world_anchor.hpp"
#include "engine/anim/particle_burst.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace game {
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kWallThickness = 0.3f;
// Room above the ground for the balls' heap and below the camera's first view.
constexpr float kHeadroom = 6;
// Thickness of the goal box's sides and bottom; it leaves 1.5 - 2 * 0.1 = 1.3 units between the
// sides.
constexpr float kGoalWall = 0.1f;
// How far the drawn walls and floor go on beyond their colliders.
constexpr float kFaceDepth = 8;

// Built on the first call and shared after that; each ball copies the list into its own colour
// set.
const std::vector<engine::Color>& BallColours() {
    static const std::vector<engine::Color> colours{
        engine::Color::Bytes(255, 82, 82),  engine::Color::Bytes(255, 202, 40), engine::Color::Bytes(102, 187, 106),
        engine::Color::Bytes(66, 165, 245), engine::Color::Bytes(171, 71, 188), engine::Color::Bytes(255, 138, 61)};
    return colours;
}

// Gives the collider and the sprite the same size, so what is seen is what balls hit. The centre
// is relative to the parent. The sprite is returned so that the caller can hand it to the theme;
// it stays owned by the new object.
engine::SpriteRenderer& StaticBox(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size, int order,
                                  float degrees = 0) {
    GameObject& go = GameObject::Create(name, parent);
    go.transform().SetLocalPosition({centre.x, centre.y, 0});
    go.transform().SetLocalRotation(degrees);
    go.AddComponent<engine::BoxCollider2D>().size = size;
    auto& look = go.AddComponent<engine::SpriteRenderer>();
    look.size = size;
    look.sortingOrder = order;
    return look;
}

} // namespace

// The theme may be null; each use below checks for that.
DragLevelBuilder::DragLevelBuilder(GameObject& parent, GameObject& hud, LevelTheme* theme)
    : m_parent(parent), m_hud(hud), m_theme(theme) {}

// The index counts from 0 and the object names from 1, so index 0 builds "DragLevel 1".
GameObject& DragLevelBuilder::Build(const DragLevel& level, int index) {
    GameObject& root = GameObject::Create("DragLevel " + std::to_string(index + 1), m_parent);
    // Switched off before any part is added, so the level is put together on an inactive tree and
    // the caller decides when to show it.
    root.SetActive(false);
    auto& info = root.AddComponent<DragLevelInfo>();
    info.level = level;
    info.index = index;
    Walls(level, root);
    Regions(level, root);
    Obstacles(level, root);
    Balls(level, root);
    Goal(level, root, index);
    return root;
}

void DragLevelBuilder::Walls(const DragLevel& level, GameObject& root) {
    GameObject& walls = GameObject::Create("Walls", root);
    // The side walls run from the headroom above the highest ground down to the underside of the
    // floor. With maxY 2 and floorY -5 that is 8 down to -5.3.
    const float top = level.maxY() + kHeadroom, bottom = level.floorY() - kWallThickness;
    const float height = top - bottom, mid = (top + bottom) / 2;
    // Each wall's centre lies half a thickness outside the ground, so its inner face meets the
    // ground's edge. With minX -2.8 the left wall is centred at -2.95 and covers -3.1 to -2.8. The
    // floor below adds one thickness to the distance between the centres and so reaches under both
    // walls, leaving no gap at the corners.
    const float left = level.minX() - kWallThickness / 2, right = level.maxX() + kWallThickness / 2;
    auto& l = StaticBox(walls, "WallLeft", {left, mid}, {kWallThickness, height}, 4);
    auto& r = StaticBox(walls, "WallRight", {right, mid}, {kWallThickness, height}, 4);
    // Balls that miss the goal come to rest here instead of falling for ever.
    auto& f = StaticBox(walls, "Floor", {(left + right) / 2, level.floorY() - kWallThickness / 2},
                        {right - left + kWallThickness, kWallThickness}, 4);
    // The walls and floor are drawn far wider than they collide, so the view stays filled when the
    // camera settles on a goal near a side or the bottom of the column.
    const float inner = level.minX() - kWallThickness, outer = level.maxX() + kWallThickness;
    // Makes a sprite without a collider, so these faces change the view and not the play.
    auto face = [&](const char* name, Vector2 centre, Vector2 size) -> engine::SpriteRenderer& {
        GameObject& go = GameObject::Create(name, walls);
        go.transform().SetLocalPosition({centre.x, centre.y, 0});
        auto& look = go.AddComponent<engine::SpriteRenderer>();
        look.size = size;
        look.sortingOrder = 4;
        return look;
    };
    // Each face begins where the collider ends: with inner at -3.1 the left one is centred at -7.1
    // and covers -11.1 to -3.1.
    auto& lf = face("WallLeftFace", {inner - kFaceDepth / 2, mid}, {kFaceDepth, height});
    auto& rf = face("WallRightFace", {outer + kFaceDepth / 2, mid}, {kFaceDepth, height});
    // Widened by one face depth on each side, so it also fills the corners below the two side
    // faces.
    auto& bf = face("FloorFace", {(left + right) / 2, bottom - kFaceDepth / 2}, {outer - inner + 2 * kFaceDepth, kFaceDepth});
    if (m_theme)
        for (auto* part : {&l, &r, &f, &lf, &rf, &bf}) m_theme->wallParts.emplace_back(part);
}

void DragLevelBuilder::Regions(const DragLevel& level, GameObject& root) {
    for (size_t i = 0; i < level.regions.size(); ++i) {
        const DragRegion& r = level.regions[i];
        GameObject& region = GameObject::Create("Region " + std::to_string(i + 1), root);
        region.transform().SetLocalPosition({r.x, r.y, 0});
        region.AddComponent<engine::PolygonCollider2D>();
        auto& mesh = region.AddComponent<MeshGenerator>();
        mesh.wallHeight = 0.5f;
        region.AddComponent<TerrainView>();
        auto& generator = region.AddComponent<RegionGenerator>();
        generator.scale = r.scale;
        generator.width = r.width;
        generator.height = r.height;
        generator.randomObstacle = r.randomObstacle;
        for (size_t k = 0; k < r.stamps.size(); ++k) {
            const DragStamp& s = r.stamps[k];
            GameObject& go = GameObject::Create("Stamp " + std::to_string(k + 1), region);
            // Stamps are authored in level coordinates but hang under the region, so the region's
            // centre is taken off. A stamp at (1.5, -2) in a region at (1, -3) gets the local
            // position (0.5, 1).
            go.transform().SetLocalPosition({s.position[0] - r.x, s.position[1] - r.y, 0});
            go.transform().SetLocalRotation(s.rotation);
            auto& stamp = go.AddComponent<Stamp>();
            // Any type other than "circle" is cut as a rectangle. Radius and size are both passed
            // on, whichever shape is chosen.
            stamp.cutterType = s.type == "circle" ? Stamp::CutterType::Circle : Stamp::CutterType::Rectangle;
            stamp.radius = s.radius;
            stamp.size = {s.size[0], s.size[1]};
        }
    }
}

void DragLevelBuilder::Obstacles(const DragLevel& level, GameObject& root) {
    for (const DragObstacles& o : level.obstacles) {
        GameObject& at = GameObject::Create("Obstacles", root);
        at.transform().SetLocalPosition({o.position[0], o.position[1], 0});
        // Pieces written in the level win over a named set; the name is then not looked up among
        // the loaded sets.
        if (!o.pieces.empty()) {
            ObstacleSet{o.set, o.pieces}.Instantiate(at);
            continue;
        }
        if (!m_prebuildsLoaded) {
            // Set before the attempt, so a load that fails is logged once and not tried again for
            // each further entry.
            m_prebuildsLoaded = true;
            try {
                m_prebuilds = ObstacleSet::LoadAll("Prebuilds");
            } catch (const engine::ContentError& e) {
                engine::Log::Error(std::string("obstacle sets not loaded: ") + e.what());
            }
        }
        // The first set with the name is used. When none matches, the entry leaves an empty
        // "Obstacles" object behind and the rest of the level is still built.
        bool found = false;
        for (const ObstacleSet& set : m_prebuilds)
            if (set.name == o.set) {
                set.Instantiate(at);
                found = true;
                break;
            }
        if (!found) engine::Log::Warning(level.file + ": obstacle set \"" + o.set + "\" not found; left out");
    }
    for (size_t i = 0; i < level.spinners.size(); ++i) {
        const DragSpinner& s = level.spinners[i];
        GameObject& go = GameObject::Create("Spinner " + std::to_string(i + 1), root);
        go.tag = "Obstacle";
        go.transform().SetLocalPosition({s.position[0], s.position[1], 0});
        // Kinematic, so neither gravity nor the balls' weight moves the plank; its turning comes
        // from Rotating.
        go.AddComponent<engine::Rigidbody2D>().SetIsKinematic(true);
        go.AddComponent<engine::BoxCollider2D>().size = {s.size[0], s.size[1]};
        auto& look = go.AddComponent<engine::SpriteRenderer>();
        look.size = {s.size[0], s.size[1]};
        look.sortingOrder = 2;
        look.color = engine::Color::Bytes(121, 85, 61);
        if (m_theme) m_theme->wallParts.emplace_back(&look);
        go.AddComponent<Rotating>().speed = s.speed;
    }
    for (size_t i = 0; i < level.sinks.size(); ++i) {
        const DragSink& s = level.sinks[i];
        GameObject& go = GameObject::Create("Sink " + std::to_string(i + 1), root);
        go.transform().SetLocalPosition({s.position[0], s.position[1], 0});
        auto& c = go.AddComponent<engine::CircleCollider2D>();
        c.radius = s.radius;
        // As a trigger it lets balls in instead of bouncing them off, and the touch reaches
        // Destroyer through OnTriggerEnter2D.
        c.isTrigger = true;
        auto& rim = go.AddComponent<engine::SpriteRenderer>();
        rim.circle = true;
        // The rim is drawn a little wider than the trigger and the dark hole a little narrower.
        // For a radius of 0.25 the trigger is 0.5 across, the rim 0.575 and the hole 0.45.
        rim.size = {s.radius * 2.3f, s.radius * 2.3f};
        rim.color = engine::Color::Bytes(88, 44, 120);
        rim.sortingOrder = 1;
        GameObject& hole = GameObject::Create("Hole", go);
        auto& dark = hole.AddComponent<engine::SpriteRenderer>();
        dark.circle = true;
        dark.size = {s.radius * 1.8f, s.radius * 1.8f};
        dark.color = engine::Color::Bytes(30, 18, 40);
        dark.sortingOrder = 2;
        go.AddComponent<Destroyer>();
    }
}

// The radius is the one before the ball's own scale: 0.5 here becomes at most 0.5 * 0.2 = 0.1 in
// play. The low friction and bounce let balls slide along a carved channel and settle rather than
// hop.
void DragLevelBuilder::AddBallPhysics(GameObject& ball) {
    auto& body = ball.AddComponent<engine::Rigidbody2D>();
    body.angularDrag = 0.5f;
    auto& c = ball.AddComponent<engine::CircleCollider2D>();
    c.radius = DragLevel::kBallRadius;
    c.friction = 0.05f;
    c.bounciness = 0.1f;
}

void DragLevelBuilder::Balls(const DragLevel& level, GameObject& root) {
    GameObject& balls = GameObject::Create("Balls", root);
    GameObject& soundObject = GameObject::Create("BallSound", balls);
    // One source serves all balls of the level. It sits in the same tree as they do, so the
    // pointer handed to each ball refers to an object of the same level.
    auto& sound = soundObject.AddComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    sound.clip = engine::AudioClip::Load("BallDropInBox");
    // Counts on across the groups, so ball names do not repeat within a level.
    int n = 0;
    for (const DragBallGroup& g : level.balls)
        for (Vector2 p : level.BallPositions(g)) {
            GameObject& go = GameObject::Create("Ball " + std::to_string(++n), balls);
            go.tag = "Ball";
            go.transform().SetLocalPosition({p.x, p.y, 0});
            AddBallPhysics(go);
            auto& look = go.AddComponent<engine::SpriteRenderer>();
            look.circle = true;
            // The diameter matching the unscaled collider radius, so picture and collider shrink
            // together when the ball is scaled.
            look.size = {DragLevel::kBallRadius * 2, DragLevel::kBallRadius * 2};
            look.sortingOrder = 3;
            auto& ball = go.AddComponent<Ball>();
            ball.activeColors.colors = BallColours();
            // Only passes the wish on; a ball from an inactive group hangs in place until an
            // active one touches it.
            ball.isPreactive = g.active;
            ball.MyBallDropInBoxSource = &sound;
        }
}

// The parts are placed relative to the box's centre. At 1.5 by 0.9 its underside lies 0.45 below
// the goal position, which is just where floorY() puts the floor.
void DragLevelBuilder::Goal(const DragLevel& level, GameObject& root, int index) {
    const float w = DragLevel::kGoalWidth, h = DragLevel::kGoalHeight;
    GameObject& box = GameObject::Create("GoalBox", root);
    box.transform().SetLocalPosition({level.goal[0], level.goal[1], 0});
    auto& back = GameObject::Create("Back", box).AddComponent<engine::SpriteRenderer>();
    back.size = {w, h};
    back.color = engine::Color(0, 0, 0, 0.25f);
    back.sortingOrder = 1;
    // Sides and bottom lie inside the outer size: the left side is centred at -0.7 and covers
    // -0.75 to -0.65.
    auto& left = StaticBox(box, "SideLeft", {-w / 2 + kGoalWall / 2, 0}, {kGoalWall, h}, 5);
    auto& right = StaticBox(box, "SideRight", {w / 2 - kGoalWall / 2, 0}, {kGoalWall, h}, 5);
    auto& bottom = StaticBox(box, "Bottom", {0, -h / 2 + kGoalWall / 2}, {w, kGoalWall}, 5);
    // The ribbon down the front; the balls show between it and the sides.
    auto& ribbon = GameObject::Create("Ribbon", box).AddComponent<engine::SpriteRenderer>();
    ribbon.size = {0.16f, h};
    ribbon.color = engine::Color::Bytes(255, 82, 82);
    ribbon.sortingOrder = 6;

    GameObject& hinge = GameObject::Create("LidHinge", box);
    // The hinge sits just outside the upper left corner, at (-0.77, 0.51), and the lid is shifted
    // back by the same 0.77. The closed lid is therefore centred over the box, while turning the
    // hinge swings it about that corner. The lid has no collider, so it never stops a ball.
    hinge.transform().SetLocalPosition({-w / 2 - 0.02f, h / 2 + 0.06f, 0});
    GameObject& lid = GameObject::Create("Lid", hinge);
    lid.transform().SetLocalPosition({w / 2 + 0.02f, 0, 0});
    auto& lidLook = lid.AddComponent<engine::SpriteRenderer>();
    lidLook.size = {w + 0.12f, 0.14f};
    lidLook.sortingOrder = 6;
    auto& bow = GameObject::Create("Bow", lid).AddComponent<engine::SpriteRenderer>();
    bow.circle = true;
    bow.size = {0.22f, 0.22f};
    bow.color = engine::Color::Bytes(255, 82, 82);
    bow.sortingOrder = 7;
    bow.transform().SetLocalPosition({0, 0.12f, 0});

    GameObject& inside = GameObject::Create("GoalTrigger", box);
    // From the floor up to the rim: a full box heaps its balls up to the top of its sides.
    inside.transform().SetLocalPosition({0, kGoalWall / 2, 0});
    auto& trigger = inside.AddComponent<engine::BoxCollider2D>();
    // 1.28 by 0.8: from the top of the bottom wall at -0.35 to the rim at 0.45, with 0.01 left
    // free beside each side wall.
    trigger.size = {w - 2 * kGoalWall - 0.02f, h - kGoalWall};
    trigger.isTrigger = true;
    auto& finish = inside.AddComponent<Finish>();

    // The count of balls still needed floats over the box.
    GameObject& label = GameObject::Create("GoalLabel " + std::to_string(index + 1), m_hud);
    label.transform().sizeDelta = {300, 120};
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 72;
    // Dark: the label floats over the level's pale sky.
    text.color = engine::Color::Bytes(33, 37, 41);
    text.raycastTarget = false;
    auto& anchor = label.AddComponent<WorldAnchor>();
    anchor.target = &box;
    // Puts the label 0.45 + 0.55 = 1 unit above the box's centre, clear of the lid and its bow.
    anchor.raise = h / 2 + 0.55f;
    // Needs its own switch: the label hangs under the HUD, so the inactive level root does not
    // hide it. The same holds for the confetti object below.
    label.SetActive(false);
    finish.textMesh = &text;

    // The celebration has an object of its own beside the label: the label is hidden the moment
    // the goal is met, which is just when the confetti and its sound must play.
    GameObject& burstObject = GameObject::Create("Confetti " + std::to_string(index + 1), m_hud);
    auto& burstAnchor = burstObject.AddComponent<WorldAnchor>();
    burstAnchor.target = &box;
    burstAnchor.raise = h / 2;
    burstObject.SetActive(false);
    auto& burst = burstObject.AddComponent<engine::ParticleBurst>();
    // Showing the object must not set off the burst by itself; Finish holds the pointer to it and
    // to its sound.
    burst.playOnEnable = false;
    burst.spread = 50;
    finish.confetti = &burst;
    auto& confettiSound = burstObject.AddComponent<engine::AudioSource>();
    confettiSound.playOnAwake = false;
    confettiSound.clip = engine::AudioClip::Load("ConfettiSound");
    finish.confettiSound = &confettiSound;

    // Comes last because it links parts made above: the finish trigger, the hinge, the label and
    // the confetti object.
    auto& view = box.AddComponent<GiftBoxView>();
    view.finish = &finish;
    view.lidHinge = &hinge;
    view.label = &label;
    view.celebration = &burstObject;
    if (m_theme) {
        // The ribbon and the bow are not handed over and keep the red set above.
        for (auto* part : {&left, &right, &bottom}) m_theme->finishBaseParts.emplace_back(part);
        m_theme->giftBoxLidParts.emplace_back(&lidLook);
    }
}

} // namespace game
