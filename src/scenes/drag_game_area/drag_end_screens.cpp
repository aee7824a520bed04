#include "scenes/drag_game_area/drag_end_screens.hpp"

#include "drag_mode/drag_game_manager.hpp"
#include "engine/anim/animator.hpp"
#include "puzzle/rewards_scroller_script.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::drag_area {
using namespace engine;
using game_area::Keys1;
using game_area::Keys2;

namespace {

constexpr int kScrollerSlots[] = {2, 3, 4, 5, 4, 3, 2};
constexpr float kSlotWidth = 100;
constexpr float kScrollSeconds = 1.6f;

/// The multiplier scroller over the claim button: the marker sweeps over the multipliers and the
/// clip's events tell the script which one it is on.
RewardsScrollerScript& BuildScroller(GameObject& card, Vector2 pos, Button& claim) {
    const int slots = int(std::size(kScrollerSlots));
    const float half = kSlotWidth * float(slots - 1) / 2;
    auto& bar = MakePanel("RewardsScroller", card, {kSlotWidth * float(slots) + 20, 120}, pos, Look::Background, 30);
    bar.raycastTarget = false;
    for (int i = 0; i < slots; ++i) {
        const int m = kScrollerSlots[i];
        const Color c = m == 5 ? Look::Bad : m == 4 ? Look::Primary : m == 3 ? Look::Accent : Look::Secondary;
        auto& slot = MakePanel("Slot" + std::to_string(i), bar.gameObject(), {kSlotWidth - 8, 96},
                               {-half + kSlotWidth * float(i), 0}, c, 22);
        slot.raycastTarget = false;
        MakeText("Value", slot.gameObject(), std::to_string(m) + "X", 40, {90, 60}, {0, 0}, Color::white());
    }
    auto& marker = MakeRect("ScrollerMarker", bar.gameObject(), {kSlotWidth, 120}, {-half, 0});
    MakePanel("Glow", marker, {kSlotWidth + 6, 112}, {0, 0}, Color(1, 1, 1, 0.45f), 26).raycastTarget = false;
    MakeEmoji("Arrow", marker, "🔻", {56, 56}, {0, 86});

    auto clip = std::make_shared<AnimationClip>("Scroll", true);
    const float leg = kScrollSeconds / 2;
    clip->AnchoredPosition("ScrollerMarker", Keys2{{0, {-half, 0}}, {leg, {half, 0}}, {kScrollSeconds, {-half, 0}}});
    clip->Event(0, "MultiEvent_2");
    for (int k = 1; k < slots; ++k) {
        const float t = leg * float(2 * k - 1) / float(2 * (slots - 1));
        clip->Event(t, "MultiEvent_" + std::to_string(kScrollerSlots[k]));
        clip->Event(leg + t, "MultiEvent_" + std::to_string(kScrollerSlots[slots - 1 - k]));
    }
    clip->SetLength(kScrollSeconds);
    auto& animator = bar.gameObject().AddComponent<Animator>();
    animator.AddState(clip);
    auto& script = bar.gameObject().AddComponent<RewardsScrollerScript>();
    script.ScrollerAnimator = animator;
    script.MultiValueText = claim.gameObject().transform().Find("Text")->gameObject().GetComponent<Text>();
    return script;
}

/// A reward row: coin, amount earned, and the balance it makes.
void RewardRow(GameObject& card, Ref<Text>& solved, Ref<Text>& total, float y) {
    auto& row = MakePanel("RewardRow", card, {700, 140}, {0, y}, Look::Background, 40);
    row.raycastTarget = false;
    MakeEmoji("Coin", row.gameObject(), "🪙", {90, 90}, {-270, 0});
    solved = MakeText("SolvedCorrectText", row.gameObject(), "0", 72, {220, 110}, {-110, 0}, Look::Primary);
    MakeText("TotalCaption", row.gameObject(), "Total", 40, {120, 60}, {90, 0}, Look::Ink);
    total = MakeText("TotalText", row.gameObject(), "0", 56, {200, 100}, {240, 0}, Look::Ink);
}

} // namespace

void BuildDragEndScreens(GameObject& canvas, DragGameManager& dm) {
    {
        const Vector2 size{880, 1200};
        auto& card = game_area::Popup("WinScreen", canvas, size, "Level Complete!", Look::Good);
        dm.WinScreenObject = card.transform().parent()->gameObject();
        dm.WinScreenLevelNumber = MakeText("WinScreenLevelNumber", card, "LEVEL 01", 56, {600, 80}, {0, 360}, Look::Ink);
        MakeEmoji("Gift", card, "🎁", {220, 220}, {0, 190});
        RewardRow(card, dm.WinSolvedCorrectText, dm.WinTotalText, 0);
        dm.WinSolvedCorrectText->gameObject().name = "WinSolvedCorrectText";
        dm.WinTotalText->gameObject().name = "WinTotalText";
        auto& claim = MakeButton("BtnWinClaimNext", card, "Reward 2X", {560, 150}, {0, -280}, Look::Good, 56);
        MakeEmoji("Video", claim.gameObject(), "🎬", {70, 70}, {-220, 0});
        dm.BtnWinClaimNext = claim;
        dm.rewardsScrollerScript = BuildScroller(card, {0, -140}, claim);
        dm.BtnWinNext = MakeButton("BtnWinNext", card, "NEXT", {420, 130}, {0, -450}, Look::Primary, 60);
    }
    {
        const Vector2 size{880, 1000};
        auto& card = game_area::Popup("LoseScreen", canvas, size, "Out of balls!", Look::Bad);
        dm.LoseScreenObject = card.transform().parent()->gameObject();
        MakeEmoji("Sad", card, "😢", {220, 220}, {0, 200});
        MakeText("LoseMessage", card, "Not enough balls reached the gift.", 44, {760, 80}, {0, 60}, Look::Ink);
        RewardRow(card, dm.LoseSolvedCorrectText, dm.LoseTotalText, -70);
        dm.LoseSolvedCorrectText->gameObject().name = "LoseSolvedCorrectText";
        dm.LoseTotalText->gameObject().name = "LoseTotalText";
        auto& skip = MakeButton("BtnLoseSkip", card, "SKIP LEVEL", {560, 140}, {0, -240}, Look::Accent, 52);
        MakeEmoji("Video", skip.gameObject(), "🎬", {70, 70}, {-220, 0});
        dm.BtnLoseSkip = skip;
        dm.BtnLoseNext = MakeButton("BtnLoseNext", card, "TRY AGAIN", {520, 140}, {0, -400}, Look::Primary, 56);
    }
}

void BuildDragAds2xPopup(GameObject& canvas, DragGameManager& dm) {
    auto& card = game_area::Popup("Ads2xPopup", canvas, {820, 900}, "Double your coins?", Look::Accent);
    dm.Ads2xPopup = card.transform().parent()->gameObject();
    auto& ringBase = MakeRect("Ads2xFillerBase", card, {300, 300}, {0, 90});
    auto& track = ringBase.AddComponent<Image>();
    track.shape = Image::Shape::Ring;
    track.color = Look::Background;
    track.raycastTarget = false;
    auto& fill = MakeRect("Ads2xFiller", ringBase, {300, 300});
    auto& ring = fill.AddComponent<Image>();
    ring.shape = Image::Shape::Ring;
    ring.type = Image::Type::Filled;
    ring.color = Look::Good;
    ring.raycastTarget = false;
    dm.Ads2xFiller = ring;
    dm.Ads2xText = MakeText("Ads2xText", ringBase, "5", 120, {200, 160}, {0, 0}, Look::Ink);
    dm.Ads2xFillerBaseAnim = game_area::AddAnimation(ringBase, game_area::PulseClip("Tick", 1.08f, 0.3f, false), false);
    MakeText("Ads2xMessage", card, "Watch a video for 200 coins", 44, {720, 80}, {0, -140}, Look::Ink);
    dm.BtnAds2xNoThanks = MakeButton("BtnAds2xNoThanks", card, "NO THANKS", {440, 120}, {0, -300}, Look::Secondary, 48);
}

} // namespace game::drag_area
