/*
 * Builds the widgets behind the hint and the auto solver and stores them in `PerksManager`, which
 * gets the buttons, count labels, hands, line and panels to work with. Both helps are made by the
 * same two helpers, one for the round button and one for the panel that sells another use. The
 * panels also add their balance labels to the header's list of cash texts. Almost everything that
 * is not a button on the board starts hidden or disabled; only closing the popups is wired here.
 */
#include "scenes/game_area/perks_panels.hpp"

#include "engine/render/line_renderer.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {

// The board is drawn in layout units, so the hint hand's speed is given in them: it crosses
// from one column to the other in well under a second.
constexpr float kHintHandSpeed = 1400;
constexpr float kHintLineWidth = 2.4f; // times the hint line's width multiplier

// Plain pointers into the scene tree; the struct owns neither object and only carries them from
// the helper to `BuildPerks`.
struct PerkButton {
    Button* button;
    Text* count;
};

PerkButton MakePerkButton(const std::string& name, GameObject& parent, const char* emoji, const std::string& caption,
                          Vector2 pos, Color color) {
    auto& b = MakeButton(name, parent, "", {170, 170}, pos, color);
    MakeEmoji("Icon", b.gameObject(), emoji, {92, 92}, {0, 14});
    MakeText("Caption", b.gameObject(), caption, 36, {160, 44}, {0, -58}, Color::white());
    // The badge's centre at 68 plus its half width of 32 reaches 100, so it overhangs the button's
    // edge at 85 by 15 units. It takes no raycasts, so it doesn't catch presses meant for the
    // button.
    auto& badge = MakePanel("Badge", b.gameObject(), {64, 64}, {68, 68}, Look::Bad, 32);
    badge.raycastTarget = false;
    auto& count = MakeText(name + "Count", badge.gameObject(), "0", 36, {60, 50}, {0, 0}, Color::white());
    return {&b, &count};
}

/// The panel offering one more help for coins or a video.
GameObject& BuildPerkPanel(const std::string& name, GameObject& canvas, const char* emoji, const std::string& title,
                           const std::string& message, Button*& buyWithCoin, Button*& buyWithAds, HeaderManager& header) {
    const Vector2 size{840, 900};
    auto& card = Popup(name, canvas, size, title, Look::Accent);
    MakeEmoji("Icon", card, emoji, {200, 200}, {0, 200});
    MakeText("Message", card, message, 46, {720, 120}, {0, 40}, Look::Ink);
    auto& coins = MakePanel("Balance", card, {300, 76}, {0, -70}, Look::Background, 38);
    coins.raycastTarget = false;
    MakeEmoji("Coin", coins.gameObject(), "🪙", {54, 54}, {-100, 0});
    // Joining the header's cash labels lets this balance be updated together with the others, so
    // the "0" is only a starting text.
    header.headerUiItems.HeaderCashText.push_back(
        MakeText(name + "Cash", coins.gameObject(), "0", 44, {200, 66}, {25, 0}, Look::Ink));
    // The two buy buttons are 340 wide and centred at -185 and 185, which leaves a gap of 30
    // between them and 65 to each side of the 840 wide card.
    auto& coin = MakeButton(name + "BuyWithCoin", card, "", {340, 150}, {-185, -250}, Look::Price);
    MakeEmoji("Coin", coin.gameObject(), "🪙", {66, 66}, {-80, 0});
    MakeText("Price", coin.gameObject(), std::to_string(PerksManager::kPerkPrice), 56, {160, 90}, {40, 0}, Color::white());
    auto& ads = MakeButton(name + "BuyWithAds", card, "", {340, 150}, {185, -250}, Look::Good);
    MakeEmoji("Video", ads.gameObject(), "🎬", {66, 66}, {-90, 0});
    MakeText("Free", ads.gameObject(), "FREE", 52, {180, 90}, {35, 0}, Color::white());
    MakeCloseButton(name + "Close", card, size);
    // The buttons go out through the reference parameters because the return value is already used
    // for the popup's root, the object to switch on and off.
    buyWithCoin = &coin;
    buyWithAds = &ads;
    return card.transform().parent()->gameObject();
}

} // namespace

void BuildPerks(GameObject& area, GameObject& canvas, GameObject& lines, PerksManager& perks, HeaderManager& header) {
    // Made before the help buttons and the hands, so it comes ahead of them among the children of
    // `area`.
    auto& overlay = MakeBackdrop("PerksTutorialBaseBlack", area);
    overlay.gameObject().SetActive(false);
    perks.PerksTutorialBaseBlack = overlay.gameObject();

    auto hint = MakePerkButton("HintBtn", area, "💡", "HINT", {-330, -800}, Look::Secondary);
    auto solver = MakePerkButton("AutoSolverBtn", area, "🪄", "SOLVE", {330, -800}, Look::Accent);
    perks.HintBtn = *hint.button;
    perks.HintAmmountText.push_back(*hint.count);
    perks.AutoSolverBtn = *solver.button;
    perks.AutoSolverAmmountText.push_back(*solver.count);

    // The hand stands on the hint button's own position: its picture floats 170 above and dips 30
    // towards the button. The caption is a child of the hand, so its x of 330 cancels the hand's
    // -330 and centres the text; the solver's introduction mirrors this with the signs reversed.
    auto& hintIntro = MakeTappingHand("HintBtnHandAnim", area, "👇", {-330, -800}, {0, 170}, {0, -30});
    // Between the board's bottom row and the hand, touching neither.
    MakeText("Caption", hintIntro, "Stuck? A hint shows you one pair.", 46, {900, 100}, {330, 290}, Color::white());
    hintIntro.SetActive(false);
    perks.HintBtnHandAnim = hintIntro.GetComponent<Animation>();
    auto& solverIntro = MakeTappingHand("AutoSolverBtnHandAnim", area, "👇", {330, -800}, {0, 170}, {0, -30});
    MakeText("Caption", solverIntro, "The magic wand links a pair for you.", 46, {900, 100}, {-330, 290}, Color::white());
    solverIntro.SetActive(false);
    perks.AutoSolverBtnHandAnim = solverIntro.GetComponent<Animation>();

    auto& lineObj = MakeRect("HintLine", lines, {1, 1});
    auto& line = lineObj.AddComponent<LineRenderer>();
    // The end points are taken as world positions, so they can be copied from the buttons whatever
    // the place of this object.
    line.useWorldSpace = true;
    line.startWidth = line.endWidth = kHintLineWidth;
    line.SetEnabled(false);
    perks.HintLineRenderer = line;
    // The picture hangs 70 below the hand's origin and taps upwards, so the finger points at the
    // spot where the object is placed.
    auto& hand = MakeTappingHand("HandObject", area, "👆", {0, 0}, {18, -70}, {0, 24});
    hand.SetActive(false);
    perks.HandObject = hand;
    // At 1400 units a second, the 520 units between the normal board's columns, at x -260 and 260,
    // take about 0.37 seconds.
    perks.HintHandMoveDistance = kHintHandSpeed;

    // Both panels reuse these two pointers. The hint's buttons must be stored before the second
    // `BuildPerkPanel` call, which overwrites them.
    Button *coin = nullptr, *ads = nullptr;
    perks.HintOutOfPanal =
        BuildPerkPanel("HintOutOfPanal", canvas, "💡", "More hints", "Get one more hint.", coin, ads, header);
    perks.HintBuyWithCoin = coin;
    perks.HintBuyWithAds = ads;
    perks.AutoSolverOutOfPanal = BuildPerkPanel("AutoSolverOutOfPanal", canvas, "🪄", "More magic",
                                                "Get one more magic wand.", coin, ads, header);
    perks.AutoSolverBuyWithCoin = coin;
    perks.AutoSolverBuyWithAds = ads;

    auto& cash = Popup("OutOfCashBase", canvas, {760, 680}, "Not enough coins", Look::Bad);
    MakeEmoji("Icon", cash, "🪙", {130, 130}, {0, 60});
    MakeText("Message", cash, "You need " + std::to_string(PerksManager::kPerkPrice) + " coins for this.", 46,
             {660, 90}, {0, -60}, Look::Ink);
    auto& ok = MakeButton("BtnOutOfCashOk", cash, "OK", {360, 130}, {0, -210}, Look::Primary, 60);
    // Capturing the card by reference works because the button is its child. `ClosePopupOf` needs
    // the card, not the root: it hides the parent of what it is given.
    OnClick(ok, [&cash] { ClosePopupOf(cash); });
    perks.OutOfCashBase = cash.transform().parent()->gameObject();
}

} // namespace game::game_area
