/*
 * Runs the hint and the auto-solver from click to effect, with the stock kept in GameDataHandler.
 * A click checks the stock and either opens the matching selling panel or looks for a pair with
 * FindTargetPair, takes one from the stock and acts. The auto-solver hands the pair to
 * TouchInputManager, while the hint stores its two positions in fields that LateUpdate draws from
 * each frame. Start has to run before the buttons respond, since it subscribes their clicks.
 */
#include "puzzle/perks_manager.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/custom_ads_script.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/header_manager.hpp"
#include "shell/motion_settings.hpp"

namespace game {
using namespace engine;

Ref<PerksManager> PerksManager::instance;

namespace {
// The hand turns round within this distance of its target, so it need not land on the exact point.
constexpr float kArrivedDistance = 0.1f; // world units

// The buying prompt is tuned remotely; without the remote values it stays off.
bool PerksPopupBeforeOn() {
    if (!TorvexMediation::CustomAdsScript::Instance) return false;
    return TorvexMediation::CustomAdsScript::GetRemoteValue(TorvexMediation::CustomAdsScript::PerksPopupBefore)
        .BooleanValue();
}

// Empty references are skipped, so a scene may leave out a panel, a button or a hand. The Button
// and Animation overloads switch the whole game object, not just the component.
void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
void Show(const Ref<Button>& b, bool on) {
    if (b) b->gameObject().SetActive(on);
}
void Show(const Ref<Animation>& a, bool on) {
    if (a) a->gameObject().SetActive(on);
}
void SetAll(const std::vector<Ref<Text>>& texts, int value) {
    const std::string s = std::to_string(value);
    for (auto& t : texts)
        if (t) t->text = s;
}
// Without game data the level counts as 1, so CheckIfTutorial then hides both buttons and turns
// the tutorial mode on.
int CurrentLevel() {
    auto data = GameDataHandler::instance;
    return data ? data->GetCurrentLevel() : 1;
}
} // namespace

// The first instance to wake is kept; a later one leaves the reference as it is.
void PerksManager::Awake() {
    if (!instance) instance = this;
}

void PerksManager::Start() {
    IniAutoSolver();
    IniHint();
    ChangeLineRendererSize();
    CheckIfTutorial();
    // Set last because IniAutoSolver and IniHint both test it: set any earlier, it would leave
    // buttons without handlers. Later calls to either method only refresh the numbers, so a click
    // is not subscribed twice and cannot spend two.
    m_bound = true;
}

void PerksManager::IniAutoSolver() {
    SetAutoSolverTextValues();
    if (m_bound) return;
    if (AutoSolverBtn) AutoSolverBtn->onClick.Subscribe([this] { OnAutoSolverClicked(); });
    if (AutoSolverBuyWithCoin) AutoSolverBuyWithCoin->onClick.Subscribe([this] { OnBuyAutoSolverRewards(); });
    if (AutoSolverBuyWithAds) AutoSolverBuyWithAds->onClick.Subscribe([this] { OnFreeAutoSolverRewards(); });
}

void PerksManager::IniHint() {
    SetHintTextValues();
    if (m_bound) return;
    if (HintBtn) HintBtn->onClick.Subscribe([this] { OnHintClicked(); });
    if (HintBuyWithCoin) HintBuyWithCoin->onClick.Subscribe([this] { OnBuyHintRewards(); });
    if (HintBuyWithAds) HintBuyWithAds->onClick.Subscribe([this] { OnFreeHintRewards(); });
}

void PerksManager::ChangeLineRendererSize() {
    if (HintLineRenderer) HintLineRenderer->widthMultiplier = HintLineRendererWidthMultiplier;
}

void PerksManager::CheckIfTutorial() {
    if (CurrentLevel() > 1) return;
    Show(HintBtn, false);
    Show(AutoSolverBtn, false);
    InTutorialMode = true;
}

void PerksManager::PerksSetup(const MissionDataSetInfo& CurrentMissionSet) {
    if (CurrentMissionSet.myMissionType != MissionType::Normal) {
        Show(HintBtn, false);
        Show(AutoSolverBtn, false);
        return;
    }
    // Level 2 introduces the auto-solver and level 3 the hint, each with the other button hidden.
    // Levels 4 and 5 get neither an introduction nor a prompt.
    const int level = CurrentLevel();
    if (level == 2) {
        Show(PerksTutorialBaseBlack, true);
        Show(AutoSolverBtnHandAnim, true);
        Show(HintBtn, false);
    } else if (level == 3) {
        Show(PerksTutorialBaseBlack, true);
        Show(HintBtnHandAnim, true);
        Show(AutoSolverBtn, false);
    } else if (level >= 6) {
        ShowPerksPopupBefore();
    }
}

void PerksManager::PerksSetup(bool IsSpecialLevel) {
    Show(HintBtn, !IsSpecialLevel);
    Show(AutoSolverBtn, !IsSpecialLevel);
}

void PerksManager::ShowPerksPopupBefore() {
    if (!PerksPopupBeforeOn()) return;
    // One draw picks a single panel, so the two offers do not open together: 1 gives the hint's,
    // anything else the auto-solver's.
    if (Random::Range(0, 2) == 1)
        Show(HintOutOfPanal, true);
    else
        Show(AutoSolverOutOfPanal, true);
}

void PerksManager::ShowTutorialHint(float StartDelay) {
    Invoke("ShowTutorialHint_Process", StartDelay, [this] { ShowTutorialHint_Process(); });
}

void PerksManager::ShowTutorialHint_Process() {
    auto gm = GameplayManager::instance;
    // Tested when the delay is over, not when the call was scheduled, so a level that ended in the
    // meantime shows no hint.
    if (!InTutorialMode || !gm || !gm->GameInProgress) return;
    TargetPair pair = FindTargetPair();
    // Goes straight to the display instead of through HintCall, so this hint takes nothing from
    // the stock.
    if (pair.left && pair.right) StartHintDisplay(pair);
}

void PerksManager::SetAutoSolverTextValues() {
    if (auto data = GameDataHandler::instance) SetAll(AutoSolverAmmountText, data->GetAutoSolverValue());
}

void PerksManager::SetHintTextValues() {
    if (auto data = GameDataHandler::instance) SetAll(HintAmmountText, data->GetHintValue());
}

// Searches in two passes, because the partner may sit in another row. With left ids 4, 7, 9 and
// the first already paired, the first pass stops at 7 and the second takes the first right button
// with id 7. The right button is matched by id alone, whether or not it is paired. Either pointer
// can come back null, so callers test both.
PerksManager::TargetPair PerksManager::FindTargetPair() const {
    TargetPair pair;
    for (auto& row : ToUseEmojiButtonPairObjects) {
        EmojiButtonData* left = row ? row->EmojiLeftButton.get() : nullptr;
        if (left && !left->IsPaired) {
            pair.left = left;
            break;
        }
    }
    if (!pair.left) return pair;
    for (auto& row : ToUseEmojiButtonPairObjects) {
        EmojiButtonData* right = row ? row->EmojiRightButton.get() : nullptr;
        if (right && right->myId == pair.left->myId) {
            pair.right = right;
            break;
        }
    }
    return pair;
}

// The black backdrop doubles as the state of the introduction; there is no separate flag, so
// hiding it also ends the introduction.
bool PerksManager::IntroductionShown() const { return PerksTutorialBaseBlack && PerksTutorialBaseBlack->activeSelf(); }

void PerksManager::OnAutoSolverClicked() {
    if (IntroductionShown()) {
        Show(PerksTutorialBaseBlack, false);
        Show(AutoSolverBtnHandAnim, false);
    }
    auto data = GameDataHandler::instance;
    if (!data || data->GetAutoSolverValue() <= 0) {
        Show(AutoSolverOutOfPanal, true);
        return;
    }
    AutoSolveCall();
}

void PerksManager::AutoSolveCall() {
    auto data = GameDataHandler::instance;
    auto touch = TouchInputManager::instance;
    TargetPair pair = FindTargetPair();
    // With nothing left to link the help would be spent for nothing.
    if (!data || !touch || !pair.left || !pair.right) return;
    // Everything that could stop the call has been tested above, so one is taken only when there
    // is a pair to hand over.
    data->SubAutoSolverValue(1);
    SetAutoSolverTextValues();
    // A button still in hand would stay marked as selected after the auto-solver takes the
    // hand, and a selected button can no longer be linked to; let it go first.
    if (touch->HasSelectedEmojiButton) touch->ClearTouchHand();
    touch->AutoSolveFor(pair.left, pair.right);
}

void PerksManager::OnHintClicked() {
    if (IntroductionShown()) {
        Show(PerksTutorialBaseBlack, false);
        Show(HintBtnHandAnim, false);
        // The setup of level 3 hid this button; it returns once the introduced hint has been
        // tapped, even if the stock turns out to be empty.
        Show(AutoSolverBtn, true);
    }
    auto data = GameDataHandler::instance;
    if (!data || data->GetHintValue() <= 0) {
        Show(HintOutOfPanal, true);
        return;
    }
    HintCall();
}

// The pair is looked up before the stock is touched, so a board without a target costs nothing.
void PerksManager::HintCall() {
    auto data = GameDataHandler::instance;
    TargetPair pair = FindTargetPair();
    if (!data || !pair.left || !pair.right) return;
    data->SubHintValue(1);
    SetHintTextValues();
    StartHintDisplay(pair);
}

// Copies the positions once, so the line and the hand do not follow buttons that move later. The
// hand starts on its own target, the left button; the first LateUpdate therefore finds it arrived
// and sends it to the right one. With reduced motion it stays where it is put here.
void PerksManager::StartHintDisplay(const TargetPair& pair) {
    EmojiButtonLeftPos = pair.left->transform().position();
    EmojiButtonRightPos = pair.right->transform().position();
    CurrentTarget = EmojiButtonLeftPos;
    if (HandObject) HandObject->transform().SetPosition(EmojiButtonLeftPos);
    HintHandStill = MotionSettings::Reduced();
    IsHintActive = true;
}

void PerksManager::ShowOutOfCash() {
    if (OutOfCashBase && !OutOfCashBase->activeSelf()) OutOfCashBase->SetActive(true);
}

void PerksManager::OnBuyAutoSolverRewards() {
    auto data = GameDataHandler::instance;
    // The gold call is part of the test, so the stock grows only after it returns true. Missing
    // game data takes the same way out as too little gold.
    if (!data || !data->CheckAndSubGoldValue(kPerkPrice)) {
        ShowOutOfCash();
        return;
    }
    Log::Info("Add Call For Buy Auto Solver");
    data->AddAutoSolverValue(1);
    SetAutoSolverTextValues();
    Show(AutoSolverOutOfPanal, false);
    if (auto header = HeaderManager::instance) header->SetCashTextValues(false, 0);
}

void PerksManager::OnBuyHintRewards() {
    auto data = GameDataHandler::instance;
    if (!data || !data->CheckAndSubGoldValue(kPerkPrice)) {
        ShowOutOfCash();
        return;
    }
    Log::Info("Add Call For Buy Hint");
    data->AddHintValue(1);
    SetHintTextValues();
    Show(HintOutOfPanal, false);
    if (auto header = HeaderManager::instance) header->SetCashTextValues(false, 0);
}

// The click only asks for the video; the stock changes in FreeHintRewards_Give, and
// FreeAutoSolverRewards_Give does the same for the auto-solver.
void PerksManager::OnFreeHintRewards() { ShowRewardedVideo(TorvexMediation::VideoType::FreeHintReward, "Free Hint Reward"); }

void PerksManager::OnFreeAutoSolverRewards() { ShowRewardedVideo(TorvexMediation::VideoType::FreeAutoSolverReward, "Free Auto Solver Reward"); }

void PerksManager::FreeHintRewards_Give() {
    Log::Info("Add Call For Free Hint On Video");
    if (auto data = GameDataHandler::instance) data->AddHintValue(1);
    SetHintTextValues();
    Show(HintOutOfPanal, false);
}

void PerksManager::FreeAutoSolverRewards_Give() {
    Log::Info("Add Call For Free Auto Solver On Video");
    if (auto data = GameDataHandler::instance) data->AddAutoSolverValue(1);
    SetAutoSolverTextValues();
    Show(AutoSolverOutOfPanal, false);
}

// Derives the whole display from IsHintActive each frame, so clearing that flag is enough to
// remove the hand and the line and to free the button.
void PerksManager::LateUpdate() {
    LineRenderer* line = HintLineRenderer.get();
    if (!IsHintActive) {
        Show(HandObject, false);
        if (line) line->SetEnabled(false);
        if (HintBtn) HintBtn->interactable = true;
        return;
    }
    Show(HandObject, true);
    if (line) line->SetEnabled(true);
    // Blocks a second paid hint while one is showing. The value is written each frame, so a change
    // made elsewhere does not last.
    if (HintBtn) HintBtn->interactable = false;
    if (HandObject && !HintHandStill) {
        Transform& hand = HandObject->transform();
        // At speed 10 and 60 frames a second the hand moves about 0.17 units a frame. In the frame
        // where it has arrived, only the target is swapped and the hand rests.
        if (Vector3::Distance(hand.position(), CurrentTarget) > kArrivedDistance)
            hand.SetPosition(
                Vector3::MoveTowards(hand.position(), CurrentTarget, Time::deltaTime * HintHandMoveDistance));
        else
            CurrentTarget = CurrentTarget == EmojiButtonLeftPos ? EmojiButtonRightPos : EmojiButtonLeftPos;
    }
    if (line) {
        // The two ends were taken as world positions, so the line has to read its points in world
        // space.
        line->useWorldSpace = true;
        line->SetPosition(0, EmojiButtonLeftPos);
        line->SetPosition(1, EmojiButtonRightPos);
        line->startColor = line->endColor = HintLineRendererColor;
    }
}

} // namespace game
