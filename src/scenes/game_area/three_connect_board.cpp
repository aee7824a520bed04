/*
 * Builds the board on which the player links three emojis in a row. BuildThreeConnectBoard makes
 * the root, a layer for the lines and three rows; MakeButton3 builds each button with the lines,
 * crosses and marks its side needs, and the row's pair handler receives the three buttons. The
 * lines live in the shared layer instead of on the buttons, so FollowButton keeps each one at its
 * button's position. The spawner is given the root, the handlers and the tutorial overlay.
 */
#include "scenes/game_area/three_connect_board.hpp"

#include "engine/render/line_renderer.hpp"
#include "puzzle/styles/emoji_button_3connect_pair_handler.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/game_area/special_board_widgets.hpp"
#include "scenes/game_area/state_marks.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {
constexpr int kRows = 3;
constexpr float kRowGap = 330, kColumnX = 350, kButtonSize = 210;
constexpr float kMarkBadge = 66, kMarkInset = 33; // the badge's figure 49.5 px across

/// Keeps a line's layer object on its button, wherever the button is drawn.
class FollowButton : public Component {
public:
    Ref<GameObject> target;
    // Runs after the frame's ordinary updates, so a button moved in them has its line with it in
    // the same frame.
    void LateUpdate() override {
        if (target) transform().SetPosition(target->transform().position());
    }
};

// A line of one side of a button, in the layer under every row, and the point its free end
// follows while the button is in hand.
LineRenderer& MakeSideLine(const std::string& name, GameObject& lines, GameObject& button, Ref<GameObject>& follow) {
    // The follow point is a child of the button and so moves with it, while the line object is a
    // child of the layer and needs FollowButton. `follow` is an output: it is set to the new
    // point.
    auto& point = GameObject::Create(name + "Follow", button);
    point.transform().sizeDelta = {1, 1};
    point.SetActive(false);
    follow = point;
    auto& lineObj = GameObject::Create(name, lines);
    lineObj.transform().sizeDelta = {1, 1};
    auto& line = lineObj.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 16;
    lineObj.AddComponent<FollowButton>().target = button;
    lineObj.SetActive(false);
    return line;
}

EmojiButton3ConnectData& MakeButton3(const std::string& name, GameObject& row, GameObject& lines, float x,
                                     EmojiButtonSide side, AudioSource& audio) {
    auto& base = MakePanel(name, row, {kButtonSize, kButtonSize}, {x, 0}, Color::white(), 50);
    // 32 units smaller than the base, which leaves a rim of 16 all round for the base's colour to
    // show.
    auto& frame = MakePanel("Frame", base.gameObject(), {kButtonSize - 32, kButtonSize - 32}, {0, 0}, Color::white(), 40);
    frame.raycastTarget = false;
    auto& emoji = MakeEmoji("Emoji", base.gameObject(), "", {140, 140});
    emoji.raycastTarget = false;
    auto& id = MakeText("Id", base.gameObject(), "", 30, {60, 40}, {75, -80}, Look::Ink);
    id.gameObject().SetActive(false); // ids are for the game's own checks
    auto& data = base.gameObject().AddComponent<EmojiButton3ConnectData>();
    data.myBaseImage = base;
    data.myShowImageBase = frame;
    data.myShowImage = emoji;
    data.myIdText = id;
    data.mySide = side;
    // Each test excludes the one side that has no neighbour there: a left button gets only a right
    // line, a right button only a left one, and the middle button both. The crosses below follow
    // the same rule.
    if (side != EmojiButtonSide::RightSide)
        data.myLineRendererRight = MakeSideLine("LineRight" + name, lines, base.gameObject(), data.myLineFollowPointRight);
    if (side != EmojiButtonSide::LeftSide)
        data.myLineRendererLeft = MakeSideLine("LineLeft" + name, lines, base.gameObject(), data.myLineFollowPointLeft);
    // A wrong link's cross sits on the side of the button the link leaves from.
    constexpr float corner = kButtonSize / 2 - kMarkInset;
    // The corner is 210 / 2 - 33 = 72, and half a badge is 33, so a mark's outer edge lands at
    // 105, flush with the button's edge.
    if (side != EmojiButtonSide::RightSide)
        data.WrongMarkRight = MakeWrongMark("WrongMarkRight", base.gameObject(), kMarkBadge, {corner, -corner});
    if (side != EmojiButtonSide::LeftSide)
        data.WrongMarkLeft = MakeWrongMark("WrongMarkLeft", base.gameObject(), kMarkBadge, {-corner, -corner});
    // Top left, clear of the crosses, which take the bottom corners.
    AddStateMarks(data, kMarkBadge, {-corner, corner});
    data.CorrectPairedSounds = Clips({"CorrectPairedSound1", "CorrectPairedSound2", "CorrectPairedSound3"});
    data.WrongPairedSounds = Clips({"WrongPairedSound1", "WrongPairedSound2"});
    data.myAudioSource = audio;
    return data;
}
} // namespace

void BuildThreeConnectBoard(GameObject& area, EmojiButtonSpawnerManager& spawner, AudioSource& audio) {
    auto& root = MakeBoardRoot("Connect3StyleButtonHolderBase", area);
    spawner.Connect3StyleButtonHolderBase = root;
    // Created before the rows so that the lines are drawn beneath them.
    auto& lines = GameObject::Create("Connect3Lines", root);
    lines.transform().Stretch();
    for (int i = 0; i < kRows; ++i) {
        // Row centres come out at 390, 60 and -270; as each row is 330 high, they meet without a
        // gap.
        auto& row = MakeRect("Connect3Row" + std::to_string(i), root, {1080, kRowGap}, {0, kRowGap - kRowGap * float(i) + 60});
        auto& handler = row.AddComponent<EmojiButton3ConnectPairHandler>();
        const std::string n = std::to_string(i);
        handler.EmojiLeftButton = MakeButton3("Left3_" + n, row, lines, -kColumnX, EmojiButtonSide::LeftSide, audio);
        handler.EmojiMidButton = MakeButton3("Mid3_" + n, row, lines, 0, EmojiButtonSide::MidOf3Connect, audio);
        handler.EmojiRightButton = MakeButton3("Right3_" + n, row, lines, kColumnX, EmojiButtonSide::RightSide, audio);
        // Pushed from top to bottom, so the index in the list is the row's number. Each row starts
        // hidden on its own, apart from the hidden root.
        spawner.EmojiButtonPair3ConnectObjects.push_back(handler);
        row.SetActive(false);
    }
    MakeText("Connect3Caption", root, "Link each chain: left, middle, right", 40, {900, 80}, {0, -610}, Look::Ink);
    // The hand points at {-350, 390}, the left button of the top row. That button ends at 390 +
    // 105 = 495, below the caption band, which starts at 517; raising the rows by more than 22
    // would put them under the caption.
    spawner.Connect3Tutorial = MakeTutorialOverlay("Connect3Tutorial", root, {-kColumnX, kRowGap + 60},
                                                   "Drag from a left emoji through the middle to the right");
}

} // namespace game::game_area
