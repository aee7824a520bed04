#include "scenes/game_area/arrow_open_board.hpp"

#include "engine/anim/animator.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/ui/layout_group.hpp"
#include "puzzle/styles/emoji_arrow_open_button_data.hpp"
#include "puzzle/styles/eomji_arrow_open_trigger_check_script.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/game_area/special_board_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {
constexpr float kGridSide = 1000;    // layout units; the grid is centred on the board
constexpr float kLineReach = 2400;   // longer than any grid, so the line sees every tile ahead
constexpr float kFlightSpeed = 2600; // layout units per second: off the screen well within the flight
constexpr float kBodyShare = 0.8f;   // of the cell, so diagonal neighbours never touch a line

// One tile: the button with its arrow, the body other lines see, and the line it looks along.
EmojiArrowOpenButtonData* MakeTile(GameObject& grid) {
    auto* layout = grid.GetComponent<GridLayoutGroup>();
    const float cell = layout ? layout->cellSize.x : 180;
    auto& button = MakeButton("EmojiArrowOpen", grid, "", {cell, cell}, {0, 0}, Look::Card, 40);
    button.disabledColor = Color::white(); // a flying tile keeps its look
    // Only the arrow and its detection shapes turn: the tile's card stays upright.
    auto& turning = MakeRect("Turning", button.gameObject(), {cell, cell}, {0, 0});
    auto& icon = MakeEmoji("Arrow", turning, "⬆️", {cell * 0.62f, cell * 0.62f});
    icon.raycastTarget = false;
    auto shake = std::make_shared<AnimationClip>("Shake");
    shake->Rotation("", Keys1{{0, 0}, {0.06f, 14}, {0.18f, -14}, {0.3f, 10}, {0.4f, 0}});
    auto& anim = icon.gameObject().AddComponent<Animation>();
    anim.AddClip(shake);
    anim.playAutomatically = false;

    auto& body = MakeRect("DetectionObject", turning, {cell, cell}, {0, 0});
    body.tag = EomjiArrowOpenTriggerCheckScript::ArrowOpen_DetorObject;
    auto& bodyShape = body.AddComponent<BoxCollider2D>();
    bodyShape.isTrigger = true;
    bodyShape.size = {cell * kBodyShare, cell * kBodyShare};

    // The line starts just past the tile's own body and runs forward along the tile's up axis;
    // it carries the body that makes contacts with the other tiles' resting bodies.
    auto& line = MakeRect("DetectionLine", turning, {1, 1}, {0, 0});
    line.tag = EomjiArrowOpenTriggerCheckScript::ArrowOpen_DetorLine;
    auto& rb = line.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.freezeRotation = true;
    auto& lineShape = line.AddComponent<BoxCollider2D>();
    lineShape.isTrigger = true;
    lineShape.size = {cell * 0.3f, kLineReach};
    lineShape.offset = {0, cell * 0.5f + kLineReach * 0.5f};
    auto& check = line.AddComponent<EomjiArrowOpenTriggerCheckScript>();

    auto& tile = button.gameObject().AddComponent<EmojiArrowOpenButtonData>();
    tile.myButton = button;
    tile.ArrowIconAnimation = anim;
    tile.DetectionObject = body;
    tile.DetectionLine = line;
    tile.MoveSpeed = kFlightSpeed;
    tile.TurningPart = turning;
    check.myButtonData = tile;
    return &tile;
}

/// Points the guide's hand at the first tile the player can send off now.
class ArrowGuideHand : public Component {
public:
    Ref<GameObject> hand;
    void LateUpdate() override {
        auto spawner = EmojiButtonSpawnerManager::instance;
        if (!spawner || !hand) return;
        for (auto& tile : spawner->AllArrowObjects)
            if (tile && tile->IsFrontClear && !tile->IsMoving) {
                hand->transform().SetPosition(tile->transform().position());
                return;
            }
    }
};
} // namespace

void BuildArrowOpenBoard(GameObject& area, EmojiButtonSpawnerManager& spawner) {
    auto& root = MakeBoardRoot("ArrowOpenButtonHolderBase", area);
    spawner.ArrowOpenButtonHolderBase = root;
    auto& gridObj = MakeRect("ArrowOpenGrid", root, {kGridSide, kGridSide}, {0, 60});
    auto& grid = gridObj.AddComponent<GridLayoutGroup>();
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.childAlignment = TextAnchor::MiddleCenter;
    grid.spacing = {8, 8};
    spawner.ArrowOpenGrid = grid;
    spawner.EmojiArrowOpenTemplate = [](GameObject& g) { return MakeTile(g); };
    MakeText("ArrowOpenCaption", root, "Tap an arrow whose way out is free", 40, {900, 80}, {0, -610}, Look::Ink);

    // The guide walks through three taps: each successful tap steps it on, the fourth hides it.
    auto& guide = MakeTutorialOverlay("ArrowOpenTutorial", root, {0, 0}, "Tap an arrow with nothing in its way");
    auto& animator = guide.AddComponent<Animator>();
    auto idle = std::make_shared<AnimationClip>("Step0");
    idle->Scale("Hand", Keys1{{0, 1}});
    animator.AddState(idle);
    for (int k = 1; k <= 3; ++k) {
        auto step = std::make_shared<AnimationClip>("Step" + std::to_string(k));
        step->Scale("Hand", Keys1{{0, 0.6f, Ease::OutBack}, {0.35f, 1}});
        animator.AddState(step);
        animator.AddRule({"Step" + std::to_string(k), {AnimatorCondition::IntEquals("ArrowBox", k), AnimatorCondition::Trigger("Active")}});
    }
    if (Transform* hand = guide.transform().Find("Hand")) guide.AddComponent<ArrowGuideHand>().hand = hand->gameObject();
    spawner.ArrowOpenTutorial = guide;
}

} // namespace game::game_area
