/*
 * Builds the main mode's win, gift, rating and lose screens, its celebrations, and the rewards
 * scroller, which other win screens can use too. The builders store what they make in the manager
 * and its UI references, which the game logic then shows, hides and fills. Two parts run by
 * themselves: the scroller, whose clip moves a marker and raises an event for each multiplier it
 * enters, and the gift card, whose animator switches between a closed and an opened layout. The
 * lose message picks its own wording each time it is enabled.
 */
#include "scenes/game_area/end_screens.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/particle_burst.hpp"
#include "engine/ui/image.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/rewards_scroller_script.hpp"
#include "scenes/game_area/ads2x_offer.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/screen_banner.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {

// The scroller's marker sweeps over these multipliers and back in kScrollSeconds.
constexpr int kScrollerSlots[] = {2, 3, 4, 5, 4, 3, 2};
constexpr float kScrollerSlotWidth = 100;
constexpr float kScrollSeconds = 1.6f;

/// Tells the player why the level was lost: a board still missing links ran out of time, a full
/// one had wrong links.
class LoseMessage : public Component {
public:
    Ref<Text> text;
    // Runs on every enable, so the reason fits the latest loss. PairsLeftToMake must still hold
    // that level's count when the screen is shown. Without the text or the manager, the wording
    // set at build time stays.
    void OnEnable() override {
        auto gm = GameplayManager::instance;
        if (!text || !gm) return;
        text->text = gm->PairsLeftToMake > 0 ? "Time is up!\nTry the level again."
                                             : "Some links were wrong.\nTry the level again.";
    }
};

} // namespace

// The claim button must already exist and have a child named "Text", since that label is handed to
// the script. With seven slots of 100, half is 300, so the slot centres run from -300 to 300 and
// 5X sits in the middle at 0.
RewardsScrollerScript& BuildRewardsScroller(GameObject& card, Vector2 pos, Button& claim) {
    const int slots = int(std::size(kScrollerSlots));
    const float half = kScrollerSlotWidth * float(slots - 1) / 2;
    auto& bar = MakePanel("RewardsScroller", card, {kScrollerSlotWidth * float(slots) + 20, 120}, pos, Look::Background, 30);
    bar.raycastTarget = false;
    // The marker's glow goes under the slots, a halo round the one it is on: over them it
    // paled the number on the slot.
    auto& marker = MakeRect("ScrollerMarker", bar.gameObject(), {kScrollerSlotWidth, 120}, {-half, 0});
    MakePanel("Glow", marker, {kScrollerSlotWidth + 4, 116}, {0, 0}, Color::white(), 26).raycastTarget = false;
    MakeEmoji("Arrow", marker, "🔻", {56, 56}, {0, 86});
    // The slot colour follows the multiplier, so equal values on the two sides look alike.
    for (int i = 0; i < slots; ++i) {
        const int m = kScrollerSlots[i];
        const Color c = m == 5 ? Look::Bad : m == 4 ? Look::Primary : m == 3 ? Look::Accent : Look::Secondary;
        auto& slot = MakePanel("Slot" + std::to_string(i), bar.gameObject(), {kScrollerSlotWidth - 8, 96},
                               {-half + kScrollerSlotWidth * float(i), 0}, c, 22);
        slot.raycastTarget = false;
        MakeText("Value", slot.gameObject(), std::to_string(m) + "X", 40, {90, 60}, {0, 0}, Color::white());
    }

    // Entering slot k on the way out, and slot (slots − 1 − k) on the way back, raises the event
    // of the multiplier written on it.
    auto clip = std::make_shared<AnimationClip>("Scroll", true);
    // One leg is 0.8 s, the time from the first slot to the last.
    const float leg = kScrollSeconds / 2;
    // The marker is addressed by its object name, which must match the one created above. The last
    // key returns it to the first slot, so the loop restarts without a jump.
    clip->AnchoredPosition("ScrollerMarker", Keys2{{0, {-half, 0}}, {leg, {half, 0}}, {kScrollSeconds, {-half, 0}}});
    // The first slot is where the marker starts, so no crossing announces it; its event is raised
    // at time 0.
    clip->Event(0, "MultiEvent_2");
    for (int k = 1; k < slots; ++k) {
        // This is the moment the marker, moving evenly, crosses the border between slots k - 1 and
        // k. For k = 1, t = 0.8 * 1 / 12, about 0.067 s, when the marker is at -250, halfway
        // between -300 and -200. For k = 6, t is about 0.733 s. On the way back, k = 1 falls at
        // about 0.867 s and raises the 3X of slot 5.
        const float t = leg * float(2 * k - 1) / float(2 * (slots - 1));
        clip->Event(t, "MultiEvent_" + std::to_string(kScrollerSlots[k]));
        clip->Event(leg + t, "MultiEvent_" + std::to_string(kScrollerSlots[slots - 1 - k]));
    }
    clip->SetLength(kScrollSeconds);
    // The animator goes on the bar because the clip names the marker as the bar's child.
    auto& animator = bar.gameObject().AddComponent<Animator>();
    animator.AddState(clip);

    auto& script = bar.gameObject().AddComponent<RewardsScrollerScript>();
    script.ScrollerAnimator = animator;
    script.MultiValueText = claim.gameObject().transform().Find("Text")->gameObject().GetComponent<Text>();
    return script;
}

namespace {

/// The gift screen over the win screen; its animator opens the gift on the trigger "Open".
void BuildGiftScreen(GameObject& canvas, GameplayUiRefrecnces& ui) {
    const Vector2 size{840, 1000};
    auto& card = Popup("WinRewardsScreen", canvas, size, "A gift for you!", Look::Accent);
    ui.WinRewardsScreen = card.transform().parent()->gameObject();
    MakeEmoji("GiftBox", card, "🎁", {300, 300}, {0, 130});
    // The coins take the same place as the gift box; the clips below show one as the other goes.
    auto& coins = MakeRect("GiftCoins", card, {500, 160}, {0, 130});
    MakeEmoji("Coin", coins, "🪙", {130, 130}, {-120, 0});
    // The amount shown comes from the manager's constant, so the label follows a change to it.
    MakeText("Amount", coins, "+" + std::to_string(GameplayManager::kGiftReward), 96, {300, 130}, {80, 0}, Look::Primary);
    MakeText("Message", card, "Watch a short video to open it.", 44, {720, 80}, {0, -90}, Look::Ink);
    auto& claim = MakeButton("BtnRewardsClaim", card, "", {520, 150}, {0, -230}, Look::Good);
    MakeEmoji("Video", claim.gameObject(), "🎬", {70, 70}, {-150, 0});
    MakeText("Caption", claim.gameObject(), "OPEN", 64, {300, 100}, {40, 0}, Color::white());
    ui.BtnRewardsClaim = claim;
    ui.BtnRewardsNoThanks = MakeButton("BtnRewardsNoThanks", card, "NO THANKS", {440, 110}, {0, -385}, Look::Secondary, 48);
    // COLLECT overlaps both OPEN and NO THANKS, so it must not be visible with them. The two clips
    // keep them apart.
    ui.BtnRewardsNext = MakeButton("BtnRewardsNext", card, "COLLECT", {520, 150}, {0, -300}, Look::Primary, 64);

    // Sets every part's visibility and the box's scale as well as its swing, so entering this
    // state restores the closed gift even after GiftOpen has shrunk the box and hidden it.
    auto idle = std::make_shared<AnimationClip>("GiftIdle", true);
    idle->Active("GiftBox", KeysB{{0, true}})
        .Active("GiftCoins", KeysB{{0, false}})
        .Active("Message", KeysB{{0, true}})
        .Active("BtnRewardsClaim", KeysB{{0, true}})
        .Active("BtnRewardsNoThanks", KeysB{{0, true}})
        .Active("BtnRewardsNext", KeysB{{0, false}})
        .Scale("GiftBox", Keys1{{0, 1}})
        .Rotation("GiftBox", Keys1{{0, 0, Ease::InOutSine}, {0.3f, 8, Ease::InOutSine}, {0.9f, -8, Ease::InOutSine}, {1.2f, 0}});
    // The box swells to 1.3 at 0.25 s, shrinks to almost nothing and is switched off at 0.5 s. The
    // coins appear at 0.45 s, slightly before that, so the spot is never empty, and COLLECT
    // follows at 0.7 s.
    auto open = std::make_shared<AnimationClip>("GiftOpen");
    open->Active("BtnRewardsClaim", KeysB{{0, false}})
        .Active("BtnRewardsNoThanks", KeysB{{0, false}})
        .Active("Message", KeysB{{0, false}})
        .Rotation("GiftBox", Keys1{{0, 0}})
        .Scale("GiftBox", Keys1{{0, 1, Ease::OutQuad}, {0.25f, 1.3f, Ease::InBack}, {0.5f, 0.01f}})
        .Active("GiftBox", KeysB{{0, true}, {0.5f, false}})
        .Active("GiftCoins", KeysB{{0, false}, {0.45f, true}})
        .Scale("GiftCoins", Keys1{{0.45f, 0.2f, Ease::OutBack}, {0.8f, 1}})
        .Active("BtnRewardsNext", KeysB{{0, false}, {0.7f, true}});
    auto& animator = card.AddComponent<Animator>();
    animator.AddState(idle);
    animator.AddState(open);
    // Links GiftIdle to GiftOpen on the trigger. No rule leads back, so the gift stays open once
    // opened.
    animator.AddRule({"GiftOpen", {AnimatorCondition::Trigger("Open")}, "GiftIdle"});
    ui.WinRewardsScreenAnim = animator;
}


/// The win screen: coins counted up, the multiplier scroller with its claim button, and next.
void BuildWinScreen(GameObject& canvas, GameplayManager& gm) {
    auto& ui = gm.AllGameplayUiRefrences;
    auto& win = Popup("WinScreen", canvas, {900, 1240}, "Well done!", Look::Good);
    ui.WinScreen = win.transform().parent()->gameObject();
    AddScreenBanner(*ui.WinScreen);
    gm.WinScreenLevelNumberText = MakeText("WinScreenLevelNumberText", win, "LEVEL 01", 56, {700, 80}, {0, 400}, Look::Ink);
    // Two labelled rows: what this level pays, and the balance it makes.
    MakeText("WinRewardCaption", win, "Reward", 44, {240, 70}, {-250, 250}, Look::Ink);
    MakeEmoji("WinCoin", win, "🪙", {120, 120}, {-40, 250});
    ui.WinSolvedCorrectText = MakeText("WinSolvedCorrectText", win, "0", 110, {300, 140}, {170, 250}, Look::Primary);
    MakeText("WinTotalCaption", win, "Total", 44, {240, 70}, {-250, 120}, Look::Ink);
    ui.WinTotalText = MakeText("WinTotalText", win, "0", 56, {360, 80}, {130, 120}, Look::Ink);
    auto& claim = MakeButton("BtnWinClaimNext", win, "Reward 2X", {620, 150}, {0, -230}, Look::Good, 64);
    // Keeps the label clear of the video icon: the text starts at -310 + 130 = -180, and the icon
    // ends at -182.
    claim.gameObject().transform().Find("Text")->gameObject().transform().Stretch(130, 8, 20, 8);
    MakeEmoji("Video", claim.gameObject(), "🎬", {76, 76}, {-220, 0});
    AddAnimation(claim.gameObject(), PulseClip("ClaimPulse", 1.07f, 0.9f, true), true);
    ui.BtnWinClaimNext = claim;
    gm.rewardsScrollerScript = BuildRewardsScroller(win, {0, -40}, claim);
    ui.BtnWinNext = MakeButton("BtnWinNext", win, "NEXT", {480, 130}, {0, -440}, Look::Primary, 64);
}

void BuildRateUsScreen(GameObject& canvas, GameplayManager& gm) {
    auto& card = Popup("RateUsSreen", canvas, {820, 780}, "Enjoying Linkmoji?", Look::Primary);
    gm.RateUsSreen = card.transform().parent()->gameObject();
    // The stars are decoration with no click handlers. They are centred from -240 to 240, 10
    // apart.
    for (int i = 0; i < 5; ++i) MakeEmoji("Star" + std::to_string(i), card, "⭐", {110, 110}, {-240 + 120 * float(i), 140});
    MakeText("Message", card, "A rating helps other players find the game.", 44, {700, 120}, {0, -10}, Look::Ink);
    auto& rate = MakeButton("BtnRateUsScreenRate", card, "RATE US", {480, 140}, {0, -170}, Look::Good, 60);
    auto& later = MakeButton("BtnRateUsScreenLater", card, "LATER", {400, 110}, {0, -310}, Look::Secondary, 50);
    // Looks the manager up at the time of the click instead of capturing it, so a click without a
    // manager does nothing.
    OnClick(rate, [] {
        if (auto g = GameplayManager::instance) g->OnRateUsClicked();
    });
    OnClick(later, [] {
        if (auto g = GameplayManager::instance) g->OnRateUsCancel();
    });
}

} // namespace

// BuildEndScreens does not call this, so the scene's builder has to, and the moment of that call
// decides where these objects fall in the canvas's draw order. All of them start inactive.
void BuildCelebrations(GameObject& canvas, GameplayUiRefrecnces& ui) {
    auto& blocker = GameObject::Create("ScreenBlokcer", canvas);
    blocker.transform().Stretch();
    blocker.AddComponent<Image>().color = Color::clear();
    blocker.SetActive(false);
    ui.ScreenBlokcer = blocker;
    const char* celebrations[] = {"🎉", "🥳"};
    for (int i = 0; i < 2; ++i) {
        auto& c = MakeEmoji("WinConfetti" + std::to_string(i), canvas, celebrations[i], {360, 360}, {0, 300});
        auto& burst = c.gameObject().AddComponent<ParticleBurst>();
        burst.count = 140;
        burst.spread = 70;
        burst.emitHalfSize = {200, 40};
        c.gameObject().SetActive(false);
        ui.WinConfettieObjects.push_back(c.gameObject());
    }
    {
        auto& c = MakeEmoji("LoseConfetti0", canvas, "😵", {300, 300}, {0, 300});
        c.gameObject().SetActive(false);
        ui.LoseConfettieObjects.push_back(c.gameObject());
    }
}

// The order of the calls sets what covers what: the gift screen is made after the win screen so
// that it can open on top of it.
void BuildEndScreens(GameObject& canvas, GameplayManager& gm) {
    auto& ui = gm.AllGameplayUiRefrences;
    BuildAds2xOfferInto(canvas, gm, "", "A short video doubles this level's coins.");
    BuildWinScreen(canvas, gm);
    BuildGiftScreen(canvas, ui);
    BuildRateUsScreen(canvas, gm);

    auto& lose = Popup("LoseScreen", canvas, {880, 980}, "Not quite!", Look::Bad);
    ui.LoseScreen = lose.transform().parent()->gameObject();
    AddScreenBanner(*ui.LoseScreen);
    auto& message =
        MakeText("LoseMessage", lose, "Some links were wrong.\nTry the level again.", 50, {760, 200}, {0, 200}, Look::Ink);
    // The component sits on the text's own object, so turning the lose screen on enables it and
    // refreshes the wording.
    message.gameObject().AddComponent<LoseMessage>().text = message;
    MakeText("LoseRewardCaption", lose, "Reward", 40, {240, 70}, {-170, 40}, Look::Ink);
    ui.LoseSolvedCorrectText = MakeText("LoseSolvedCorrectText", lose, "0", 60, {300, 90}, {120, 40}, Look::Primary);
    MakeText("LoseTotalCaption", lose, "Total", 40, {240, 70}, {-170, -50}, Look::Ink);
    ui.LoseTotalText = MakeText("LoseTotalText", lose, "0", 44, {300, 70}, {120, -50}, Look::Ink);
    ui.BtnLoseNext = MakeButton("BtnLoseNext", lose, "TRY AGAIN", {560, 150}, {0, -200}, Look::Primary, 64);
    ui.BtnLoseSkip = MakeButton("BtnLoseSkip", lose, "SKIP LEVEL", {560, 130}, {0, -370}, Look::Secondary, 54);
}

} // namespace game::game_area
