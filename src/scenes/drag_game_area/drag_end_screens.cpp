/*
 * Builds the drag mode's win and lose screens and its double-coins offer. Each end screen is a
 * popup card with buttons and a reward row; RewardRow passes the row's two texts back through
 * references to the manager's fields, and the buttons are kept in the manager too. No button
 * action is subscribed here. The offer has a builder of its own, so the caller decides how it is
 * stacked against the end screens.
 */
#include "scenes/drag_game_area/drag_end_screens.hpp"

#include "drag_mode/drag_game_manager.hpp"
#include "engine/anim/animator.hpp"
#include "puzzle/rewards_scroller_script.hpp"
#include "scenes/game_area/ads2x_offer.hpp"
#include "scenes/game_area/end_screens.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/screen_banner.hpp"
#include "scenes/ui_factory.hpp"

namespace game::drag_area {
using namespace engine;

namespace {

/// A reward row: coin, amount earned, and the balance it makes.
void RewardRow(GameObject& card, Ref<Text>& solved, Ref<Text>& total, float y) {
    // Within the 700-wide row the amount spans -220 to 0, the caption 30 to 150 and the total 160
    // to 340, so longer numbers have 220 and 180 units to fit in.
    auto& row = MakePanel("RewardRow", card, {700, 140}, {0, y}, Look::Background, 40);
    row.raycastTarget = false;
    MakeEmoji("Coin", row.gameObject(), "🪙", {90, 90}, {-270, 0});
    solved = MakeText("SolvedCorrectText", row.gameObject(), "0", 72, {220, 110}, {-110, 0}, Look::Primary);
    MakeText("TotalCaption", row.gameObject(), "Total", 40, {120, 60}, {90, 0}, Look::Ink);
    total = MakeText("TotalText", row.gameObject(), "0", 56, {180, 100}, {250, 0}, Look::Ink);
}

} // namespace

void BuildDragEndScreens(GameObject& canvas, DragGameManager& dm) {
    {
        const Vector2 size{880, 1200};
        auto& card = game_area::Popup("WinScreen", canvas, size, "Level Complete!", Look::Good);
        // The card's parent is the screen itself; storing the card instead would leave its
        // surroundings out when the screen is switched.
        dm.WinScreenObject = card.transform().parent()->gameObject();
        AddScreenBanner(*dm.WinScreenObject);
        dm.WinScreenLevelNumber = MakeText("WinScreenLevelNumber", card, "LEVEL 01", 56, {600, 80}, {0, 360}, Look::Ink);
        MakeEmoji("Gift", card, "🎁", {220, 220}, {0, 190});
        RewardRow(card, dm.WinSolvedCorrectText, dm.WinTotalText, 0);
        // RewardRow gives its texts the same object names on both screens, so they are renamed
        // here to tell win from lose. This works only after RewardRow has filled the references.
        dm.WinSolvedCorrectText->gameObject().name = "WinSolvedCorrectText";
        dm.WinTotalText->gameObject().name = "WinTotalText";
        auto& claim = MakeButton("BtnWinClaimNext", card, "Reward 2X", {560, 150}, {0, -280}, Look::Good, 56);
        MakeEmoji("Video", claim.gameObject(), "🎬", {70, 70}, {-220, 0});
        dm.BtnWinClaimNext = claim;
        // Lies between the reward row, which ends at -70, and the claim button, which starts at
        // -205. It is handed that button, so the button is made first.
        dm.rewardsScrollerScript = game_area::BuildRewardsScroller(card, {0, -140}, claim);
        dm.BtnWinNext = MakeButton("BtnWinNext", card, "NEXT", {420, 130}, {0, -450}, Look::Primary, 60);
    }
    {
        const Vector2 size{880, 1000};
        auto& card = game_area::Popup("LoseScreen", canvas, size, "Out of balls!", Look::Bad);
        dm.LoseScreenObject = card.transform().parent()->gameObject();
        AddScreenBanner(*dm.LoseScreenObject);
        MakeEmoji("Sad", card, "😢", {220, 220}, {0, 200});
        MakeText("LoseMessage", card, "Not enough balls reached the gift.", 44, {760, 80}, {0, 60}, Look::Ink);
        // The row is 140 high and fills 0 to -140 here, between the message, which ends at 20, and
        // the skip button, which starts at -170.
        RewardRow(card, dm.LoseSolvedCorrectText, dm.LoseTotalText, -70);
        dm.LoseSolvedCorrectText->gameObject().name = "LoseSolvedCorrectText";
        dm.LoseTotalText->gameObject().name = "LoseTotalText";
        auto& skip = MakeButton("BtnLoseSkip", card, "SKIP LEVEL", {560, 140}, {0, -240}, Look::Accent, 52);
        MakeEmoji("Video", skip.gameObject(), "🎬", {70, 70}, {-220, 0});
        dm.BtnLoseSkip = skip;
        dm.BtnLoseNext = MakeButton("BtnLoseNext", card, "TRY AGAIN", {520, 140}, {0, -400}, Look::Primary, 56);
    }
}

// Later children of the canvas are drawn over earlier ones, so this has to be called after
// BuildDragEndScreens for the offer to lie over the win screen.
void BuildDragAds2xPopup(GameObject& canvas, DragGameManager& dm) {
    game_area::BuildAds2xOfferInto(canvas, dm, "", "A short video doubles this level's coins.");
}

} // namespace game::drag_area
