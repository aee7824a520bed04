#include "scenes/game_area/normal_board.hpp"

#include "engine/render/line_renderer.hpp"
#include "engine/ui/layout_group.hpp"
#include "puzzle/emoji_button_data.hpp"
#include "puzzle/emoji_button_pair_handler.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/game_area/state_marks.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {

constexpr int kRows = 5;
constexpr float kRowGap = 240;
constexpr float kColumnX = 260;
constexpr float kButtonSize = 220;
constexpr float kMarkBadge = 68; // its figure 51 px across

/// Keeps a line's layer object on its button, wherever the board layout puts the button.
class FollowTransform : public Component {
public:
    Ref<GameObject> target;
    // The line is not a child of the button, so the position has to be copied each frame;
    // LateUpdate lets the frame's ordinary updates move the button first.
    void LateUpdate() override {
        if (target) transform().SetPosition(target->transform().position());
    }
};

EmojiButtonData& MakeEmojiButton(const std::string& name, GameObject& row, GameObject& lines, float x, float rowY,
                                 EmojiButtonSide side, AudioSource& audio) {
    auto& base = MakePanel(name, row, {kButtonSize, kButtonSize}, {x, 0}, Color::white(), 52);
    auto& frame = MakePanel("Frame", base.gameObject(), {kButtonSize - 34, kButtonSize - 34}, {0, 0}, Color::white(), 42);
    frame.raycastTarget = false;
    auto& emoji = MakeEmoji("Emoji", base.gameObject(), "", {150, 150});
    auto& id = MakeText("Id", base.gameObject(), "", 30, {60, 40}, {80, -85}, Look::Ink);
    id.gameObject().SetActive(false); // ids are for the game's own checks, not for the player
    auto& wrong = MakeWrongMark("WrongMark", base.gameObject(), 64, {kButtonSize / 2 - 30, kButtonSize / 2 - 30});
    auto& follow = GameObject::Create("FollowPoint", base.gameObject());
    follow.transform().sizeDelta = {1, 1};
    follow.SetActive(false);

    // Lines live in one layer under every row so no line covers a button.
    auto& lineObj = GameObject::Create("Line" + name, lines);
    lineObj.transform().sizeDelta = {1, 1};
    lineObj.transform().SetAnchoredPosition({x, rowY});
    auto& line = lineObj.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 16;
    lineObj.AddComponent<FollowTransform>().target = base.gameObject();
    lineObj.SetActive(false);

    auto& data = base.gameObject().AddComponent<EmojiButtonData>();
    data.myBaseImage = base;
    data.myShowImageBase = frame;
    data.myShowImage = emoji;
    data.myIdText = id;
    data.mySide = side;
    data.myLineFollowPoint = follow;
    data.myLineRenderer = line;
    data.WrongMark = wrong;
    AddStateMarks(data, kMarkBadge, {-(kButtonSize / 2 - 34), kButtonSize / 2 - 34});
    data.myLineRendererWidthMultiplier = 1;
    data.CorrectPairedSounds = Clips({"CorrectPairedSound1", "CorrectPairedSound2", "CorrectPairedSound3"});
    data.WrongPairedSounds = Clips({"WrongPairedSound1", "WrongPairedSound2"});
    data.myAudioSource = audio;
    return data;
}

} // namespace

GameObject& BuildNormalBoard(GameObject& area, EmojiButtonSpawnerManager& spawner, AudioSource& audio) {
    auto& board = GameObject::Create("Board", area);
    board.transform().sizeDelta = {1080, kRows * kRowGap};
    board.transform().SetAnchoredPosition({0, -60});
    auto& lines = GameObject::Create("BoardLines", board);
    lines.transform().Stretch();
    // The rows and the caption that explains them show only once a normal level is spawned, so a
    // special board never carries this board's caption under its own, however its level was
    // started.
    auto& base = GameObject::Create("NormalStyleButtonHolderBase", board);
    base.transform().Stretch();
    spawner.NormalStyleButtonHolderBase = base;
    auto& holder = GameObject::Create("NormalStyleRows", base);
    holder.transform().Stretch();
    // The rows in use sit in the middle of the board whatever their number.
    auto& rowsLayout = holder.AddComponent<VerticalLayoutGroup>();
    rowsLayout.childAlignment = TextAnchor::MiddleCenter;
    for (int i = 0; i < kRows; ++i) {
        float y = (kRows - 1) / 2.0f * kRowGap - float(i) * kRowGap;
        auto& row = GameObject::Create("PairRow" + std::to_string(i), holder);
        row.transform().sizeDelta = {1080, kRowGap};
        row.transform().SetAnchoredPosition({0, y});
        auto& pair = row.AddComponent<EmojiButtonPairHandler>();
        pair.EmojiLeftButton = MakeEmojiButton("Left" + std::to_string(i), row, lines, -kColumnX, y, EmojiButtonSide::LeftSide, audio);
        pair.EmojiRightButton = MakeEmojiButton("Right" + std::to_string(i), row, lines, kColumnX, y, EmojiButtonSide::RightSide, audio);
        spawner.EmojiButtonPairObjects.push_back(pair);
        row.SetActive(false);
    }
    MakeText("BoardHint", base, "Link each emoji on the left to its partner", 38, {420, 130},
             {0, -800 - board.transform().anchoredPosition().y}, Look::Ink);
    base.SetActive(false);
    return lines;
}

} // namespace game::game_area
