/*
 * Builds the widgets above a level's board (header, progress strip and timer) and the separate
 * coin bar. The builders create the objects and store references in the gameplay and header
 * managers, which must already exist. Parts that depend on the state of play, such as the skip
 * button, the timer and the marks on the points, start hidden.
 */
#include "scenes/game_area/level_header.hpp"

#include "engine/anim/animation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "puzzle/level_point_data_set.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {

constexpr int kStripPoints = 5;
constexpr float kStripSpacing = 150;

/// The five-point strip under the level header and its fill bar.
void BuildProgressStrip(GameObject& area, GameplayManager& gm) {
    auto& strip = MakeRect("LevelProgress", area, {760, 110}, {0, 650});
    // Five points have four gaps of 150, so the bar is 600 wide and ends at the centres of the
    // first and last points. The fill has the same size, so a fillAmount of 0.25 reaches the
    // second point.
    MakePanel("LevelBar", strip, {kStripSpacing * (kStripPoints - 1), 22}, {0, 0}, Color(0, 0, 0, 0.12f), 11).raycastTarget =
        false;
    auto& fill = MakePanel("LevelFillImage", strip, {kStripSpacing * (kStripPoints - 1), 22}, {0, 0}, Look::Good, 11);
    fill.shape = Image::Shape::Rectangle;
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    gm.LevelFillImage = fill;
    auto circle = [](const std::string& name, GameObject& parent, float size, Color c) -> GameObject& {
        auto& img = MakeRect(name, parent, {size, size}).AddComponent<Image>();
        img.shape = Image::Shape::Circle;
        img.color = c;
        img.raycastTarget = false;
        return img.gameObject();
    };
    auto& dummy = circle("LevelScrollAnimDummyShow", strip, 40, Color(0, 0, 0, 0.12f));
    dummy.transform().SetAnchoredPosition({-kStripSpacing * (kStripPoints - 1) / 2 - 80, 0});
    dummy.SetActive(false);
    gm.LevelScrollAnimDummyShow = dummy;
    // The points stand at x -300, -150, 0, 150 and 300 and join ToShowLevelPoints in that order,
    // so index 0 is the leftmost.
    for (int i = 0; i < kStripPoints; ++i) {
        auto& p = MakeRect("LevelPoint" + std::to_string(i), strip, {96, 96},
                           {-kStripSpacing * (kStripPoints - 1) / 2 + kStripSpacing * float(i), 0});
        circle("Base", p, 80, Color::Bytes(222, 226, 230));
        // Pale shades of the two states, so the number on them reads in ink.
        auto& active = circle("LevelActiveObject", p, 96, Color::Bytes(255, 192, 120));
        // Smaller than the active circle and made after it, so with both on, a 6-unit ring of the
        // active colour shows round this one.
        auto& done = circle("LevelDoneObject", p, 84, Color::Bytes(140, 233, 154));
        auto& number = MakeText("LevelNumberText", p, "", 40, {84, 60}, {0, 0}, Look::Ink);
        auto& gift = MakeEmoji("LevelGiftObject", p, "🎁", {56, 56}, {40, 40});
        auto& point = p.AddComponent<LevelPointDataSet>();
        point.LevelActiveObject = active;
        point.LevelDoneObject = done;
        point.LevelGiftObject = gift.gameObject();
        point.LevelNumberText = number;
        point.myAnimation = AddAnimation(p, PulseClip("PointPulse", 1.15f, 1.0f, true), false);
        active.SetActive(false);
        done.SetActive(false);
        gift.gameObject().SetActive(false);
        gm.ToShowLevelPoints.push_back(point);
    }
}

} // namespace

void BuildLevelHeader(GameObject& area, GameplayManager& gm) {
    auto& ui = gm.AllGameplayUiRefrences;
    // Below the coin header's touch areas.
    auto& levelHeader = MakePanel("Header", area, {1020, 130}, {0, 758}, Color(1, 1, 1, 0.85f), 48);
    levelHeader.raycastTarget = false;
    // Pause and skip both end 490 from the centre, 20 inside the bar. The title spans -320 to 240,
    // which leaves 60 to pause and 20 to skip, so widening one of them means moving its neighbour.
    ui.PauseBtn = MakeButton("PauseBtn", levelHeader.gameObject(), "II", {110, 110}, {-435, 0}, Look::Secondary, 52);
    gm.LevelNumberText =
        MakeText("LevelNumberText", levelHeader.gameObject(), "LEVEL : 01", 64, {560, 100}, {-40, 0}, Look::Ink);
    auto& skip = MakeButton("BtnInGameSkip", levelHeader.gameObject(), "", {230, 100}, {375, 0}, Look::Good, 44);
    ui.BtnInGameSkip = skip;
    skip.gameObject().SetActive(false);
    {
        // The coin face and the ad face stretch over the same button and both are left active, so
        // one must be hidden before the button is shown, or their captions overlap.
        auto& coinFace = GameObject::Create("BtnInGameSkip_CoinBase", skip.gameObject());
        coinFace.transform().Stretch();
        // The word says what the coins buy; the price sits under it.
        MakeText("Caption", coinFace, "SKIP", 36, {200, 44}, {0, 26}, Color::white());
        MakeEmoji("Coin", coinFace, "🪙", {40, 40}, {-45, -20});
        MakeText("Cost", coinFace, "300", 36, {120, 46}, {25, -20}, Color::white());
        ui.BtnInGameSkip_CoinBase = coinFace;
        auto& adFace = GameObject::Create("BtnInGameSkip_AdsBase", skip.gameObject());
        adFace.transform().Stretch();
        MakeEmoji("Video", adFace, "🎬", {60, 60}, {-70, 0});
        MakeText("Caption", adFace, "SKIP", 44, {140, 80}, {25, 0}, Color::white());
        ui.BtnInGameSkip_AdsBase = adFace;
    }
    BuildProgressStrip(area, gm);

    // Under the progress strip's right end, clear of its gift and of the top row of tiles.
    auto& timerBase = MakePanel("TimerBase", area, {150, 86}, {450, 545}, Look::Card, 43);
    timerBase.raycastTarget = false;
    auto& outline = timerBase.gameObject().AddComponent<Outline>();
    outline.effectColor = Look::Primary;
    outline.effectDistance = {6, -6};
    gm.TimerBaseOutline = outline;
    // A beat on every tick of the race.
    AddAnimation(timerBase.gameObject(), PulseClip("TimerTick", 1.12f, 0.3f, false), false);
    gm.TimerText = MakeText("TimerText", timerBase.gameObject(), "100", 50, {130, 76}, {0, 0}, Look::Ink);
    // The manager gets no direct reference to this panel. The outline sits on it, so the outline's
    // object is the one to switch on; the text is only a child.
    timerBase.gameObject().SetActive(false);
}

// Returns the balance pill, not the bar, so that the caller can attach the click that opens the
// shop; none is attached here.
GameObject& BuildCoinHeader(GameObject& safe, HeaderManager& header) {
    // Low enough that its buttons' touch areas, taller than the bar, stay on the screen.
    auto& bar = MakePanel("HeaderBase", safe, {1040, 110}, {0, 893}, Color(1, 1, 1, 0.92f), 55);
    bar.raycastTarget = false;
    auto& items = header.headerUiItems;
    items.HeaderBase = bar.gameObject();
    // Each row ties a button's name and icon to the address of the reference it fills, so a new
    // button needs a row here and a field in headerUiItems.
    struct Link {
        const char* name;
        const char* emoji;
        Ref<Button>* field;
    } links[] = {{"BtnMoreGames", "🎮", &items.BtnMoreGames},
                 {"BtnPrivacyPolicy", "🔒", &items.BtnPrivacyPolicy},
                 {"BtnRateUs", "⭐", &items.BtnRateUs}};
    // The buttons land at x -455, -315 and -175. The pill's left edge at 165 limits how far the
    // row can grow.
    float x = -455;
    for (auto& l : links) {
        auto& b = MakeButton(l.name, bar.gameObject(), "", {90, 90}, {x, 0}, Look::Background, 40);
        MakeEmoji("Icon", b.gameObject(), l.emoji, {58, 58});
        *l.field = b;
        x += 140; // touch areas side by side, not overlapping
    }
    // The balance pill is a button: tapping the coins opens the shop.
    auto& pill = MakeButton("CoinPill", bar.gameObject(), "", {330, 86}, {330, 0}, Look::Background, 43);
    MakeEmoji("Coin", pill.gameObject(), "🪙", {64, 64}, {-120, 0});
    MakeEmoji("Plus", pill.gameObject(), "➕", {34, 34}, {135, 0});
    // Appended to a list, so a second call would add another counter, not replace this one.
    items.HeaderCashText.push_back(MakeText("HeaderCashText", pill.gameObject(), "0", 52, {200, 76}, {10, 0}, Look::Ink));
    return pill.gameObject();
}

} // namespace game::game_area
