#include "scenes/game_area/challenge_board.hpp"

#include <algorithm>
#include <cmath>

#include "challenge/challange_touch_input_manager.hpp"
#include "challenge/emoji_button_5connect_data.hpp"
#include "challenge/emoji_button_5connect_pair_handler.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "scenes/game_area/game_area_touch_receiver.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/game_area/state_marks.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {

struct BoardShape {
    const char* prefix;
    int chains;
    float button;    ///< layout units
    float columnGap; ///< centre to centre
    float rowGap;
};
constexpr BoardShape kFour{"C4", 4, 200, 250, 270};
constexpr BoardShape kFive{"C5", 5, 172, 206, 236};
// A state figure is three quarters of its badge: 48 px on the smaller, five-chain buttons.
constexpr float kMarkBadge = 64;
constexpr float kLineWidth = 1.4f; // times the buttons' width multiplier of 10
constexpr float kCaptionY = 640, kCaptionHeight = 70;
// Nothing sits under the board, so it is centred between the caption and the bottom of the
// screen; a board set just under the caption left a wide empty band below it.
constexpr float kBoardCentreY = ((kCaptionY - kCaptionHeight / 2) - Canvas::kHeight / 2) / 2;

// Columns sit much closer than the main mode's two, so a straight drag from the top row to the
// bottom row of the next column passes over that column's next-to-last button, well inside its
// tile. A drag reaches a button only within a round area small enough for that drag to miss it,
// with room for a finger that wanders a little; let go anywhere on a tile and it still counts.
float PointerEnterRadiusFor(const BoardShape& shape) {
    const float dx = shape.columnGap, dy = float(shape.chains - 1) * shape.rowGap;
    const float clearance = shape.columnGap * shape.rowGap / std::sqrt(dx * dx + dy * dy);
    return std::min(0.9f, 0.85f * clearance / (shape.button / 2));
}

/// Keeps a line's layer object on its button, wherever the row puts the button.
class FollowButton : public Component {
public:
    Ref<GameObject> target;
    void LateUpdate() override {
        if (target) transform().SetPosition(target->transform().position());
    }
};

LineRenderer& MakeLine(const std::string& name, GameObject& lines, GameObject& button) {
    auto& lineObj = GameObject::Create(name, lines);
    lineObj.transform().sizeDelta = {1, 1};
    auto& line = lineObj.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = kLineWidth;
    lineObj.AddComponent<FollowButton>().target = button;
    lineObj.SetActive(false);
    return line;
}

GameObject& MakeFollowPoint(const std::string& name, GameObject& button) {
    auto& follow = GameObject::Create(name, button);
    follow.transform().sizeDelta = {1, 1};
    follow.SetActive(false);
    return follow;
}

EmojiButton5ConnectData& MakeChainButton(const BoardShape& shape, int row, int column, GameObject& rowObj,
                                         GameObject& lines, AudioSource& audio) {
    const std::string name = std::string(shape.prefix) + "Btn" + std::to_string(row) + "_" + std::to_string(column);
    const float x = (float(column) - float(shape.chains - 1) / 2) * shape.columnGap;
    auto& base = MakePanel(name, rowObj, {shape.button, shape.button}, {x, 0}, Color::white(), shape.button * 0.24f);
    auto& frame = MakePanel("Frame", base.gameObject(), {shape.button - 28, shape.button - 28}, {0, 0}, Color::white(),
                            shape.button * 0.19f);
    frame.raycastTarget = false;
    auto& emoji = MakeEmoji("Emoji", base.gameObject(), "", {shape.button * 0.68f, shape.button * 0.68f});
    auto& id = MakeText("Id", base.gameObject(), "", 26, {shape.button, 36}, {0, -shape.button / 2 + 20}, Look::Ink);
    id.gameObject().SetActive(false); // chain ids are the game's own bookkeeping

    auto& data = base.gameObject().AddComponent<EmojiButton5ConnectData>();
    data.myBaseImage = base;
    data.myShowImageBase = frame;
    data.myShowImage = emoji;
    data.myIdText = id;
    data.mySide = column;
    data.IsEdge = column == 0 || column == shape.chains - 1;
    data.PointerEnterRadius = PointerEnterRadiusFor(shape);
    data.myAnimaton = AddAnimation(emoji.gameObject(), PulseClip("ChainPop", 1.2f, 0.24f, false), false);
    // Only the inner sides link, so only they get a line.
    if (column > 0) {
        data.myLineFollowPointLeft = MakeFollowPoint("FollowPointLeft", base.gameObject());
        data.myLineRendererLeft = MakeLine("LineLeft" + name, lines, base.gameObject());
    }
    if (column < shape.chains - 1) {
        data.myLineFollowPointRight = MakeFollowPoint("FollowPointRight", base.gameObject());
        data.myLineRendererRight = MakeLine("LineRight" + name, lines, base.gameObject());
    }
    // A wrong link's cross sits on the side of the button the link leaves from.
    const float corner = shape.button / 2 - kMarkBadge / 2;
    if (column > 0) data.WrongMarkLeft = MakeWrongMark("WrongMarkLeft", base.gameObject(), kMarkBadge, {-corner, -corner});
    if (column < shape.chains - 1)
        data.WrongMarkRight = MakeWrongMark("WrongMarkRight", base.gameObject(), kMarkBadge, {corner, -corner});
    AddStateMarks(data, kMarkBadge, {-corner, corner});
    data.CorrectPairedSounds = Clips({"CorrectPairedSound1", "CorrectPairedSound2", "CorrectPairedSound3"});
    data.WrongPairedSounds = Clips({"WrongPairedSound1", "WrongPairedSound2"});
    data.myAudioSource = audio;
    return data;
}

GameObject& BuildBoard(const BoardShape& shape, GameObject& area, AudioSource& audio,
                       std::vector<Ref<EmojiButton5ConnectPairHandler>>& rows) {
    const std::string holderName =
        shape.chains == 4 ? "ChallangeButton4ConnectHolderBase" : "ChallangeButton5ConnectHolderBase";
    auto& holder = GameObject::Create(holderName, area);
    holder.transform().sizeDelta = {1080, float(shape.chains) * shape.rowGap};
    holder.transform().SetAnchoredPosition({0, kBoardCentreY});
    auto& lines = GameObject::Create(std::string(shape.prefix) + "Lines", holder);
    lines.transform().Stretch();
    for (int i = 0; i < shape.chains; ++i) {
        const float y = (float(shape.chains - 1) / 2 - float(i)) * shape.rowGap;
        auto& rowObj =
            MakeRect(std::string(shape.prefix) + "Row" + std::to_string(i), holder, {1080, shape.rowGap}, {0, y});
        auto& row = rowObj.AddComponent<EmojiButton5ConnectPairHandler>();
        Ref<EmojiButton5ConnectData>* slots[] = {&row.EmojiLeftButton, &row.EmojiLeftMidButton, &row.EmojiMidButton,
                                                 &row.EmojiRightMidButton, &row.EmojiRightButton};
        for (int c = 0; c < shape.chains; ++c) *slots[c] = MakeChainButton(shape, i, c, rowObj, lines, audio);
        if (shape.chains == 4) {
            // The spare fifth position of a four-chain row: it exists, is told it is not in use,
            // and stays hidden.
            auto& spare = MakeRect(std::string(shape.prefix) + "Btn" + std::to_string(i) + "_4", rowObj, {1, 1});
            auto& data = spare.AddComponent<EmojiButton5ConnectData>();
            data.myIdText = MakeText("Id", spare, "", 20, {1, 1});
            data.mySide = 4;
            data.IsEdge = true;
            row.EmojiRightButton = data;
        }
        rows.push_back(row);
        rowObj.SetActive(false);
    }
    holder.SetActive(false);
    return holder;
}

} // namespace

GameObject& BuildChallengeBoard(GameObject& safe, ChallangeGameplayManager& cgm, AudioSource& audio) {
    auto& area = GameObject::Create("ChallangeGameArea", safe);
    area.transform().Stretch();
    cgm.ChallangeGameAreaObject = area;
    // A press on the empty board lets go of the emoji in hand.
    auto& touch = GameObject::Create("ChallangeGameAreaTouch", area);
    touch.transform().Stretch();
    touch.AddComponent<Image>().color = Color::clear();
    touch.AddComponent<GameAreaTouchReceiver>().onPress = [] {
        auto cgm = ChallangeGameplayManager::instance;
        if (auto hand = ChallangeTouchInputManager::instance; hand && cgm && cgm->GameInProgress)
            hand->GameAreaTouched();
    };

    // Below the coin header's touch areas.
    auto& header = MakePanel("ChallangeHeader", area, {1020, 130}, {0, 758}, Color(1, 1, 1, 0.85f), 48);
    header.raycastTarget = false;
    cgm.AllChallangeGameplayUiRefrences.PauseBtn =
        MakeButton("ChallangePauseBtn", header.gameObject(), "II", {110, 110}, {-435, 0}, Look::Secondary, 52);
    MakeEmoji("Trophy", header.gameObject(), "🏆", {80, 80}, {-300, 0});
    cgm.LevelNumberText =
        MakeText("ChallangeLevelNumberText", header.gameObject(), "LEVEL : 01", 64, {560, 100}, {20, 0}, Look::Ink);
    MakeText("ChallangeBoardHint", area, "Link each chain across all the columns, in order", 40, {960, kCaptionHeight},
             {0, kCaptionY}, Look::Ink);

    cgm.ChallangeButton4ConnectHolderBase = BuildBoard(kFour, area, audio, cgm.EmojiButtonPair4ConnectObjects);
    cgm.ChallangeButton5ConnectHolderBase = BuildBoard(kFive, area, audio, cgm.EmojiButtonPair5ConnectObjects);
    area.SetActive(false);
    return area;
}

} // namespace game::game_area
