#pragma once
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "puzzle/emoji_button_pair_handler.hpp"
#include "shell/mission_data.hpp"

namespace game {

/// The two helps of a normal level, paid from the player's stock: the hint (a yellow line and a
/// hand moving between the topmost unlinked left emoji and its partner) and the auto-solver
/// (makes that link). Also the panels that sell one more for coins or a video, the free hints of
/// level 1, the introductions of levels 2 and 3, and the optional prompt of later levels.
class PerksManager : public engine::Component {
public:
    static engine::Ref<PerksManager> instance;
    /// Coins one hint or one auto-solver costs when the stock is empty.
    static constexpr int kPerkPrice = 200;

    std::vector<engine::Ref<engine::Text>> AutoSolverAmmountText;
    engine::Ref<engine::Button> AutoSolverBtn;
    engine::Ref<engine::Animation> AutoSolverBtnHandAnim;
    engine::Ref<engine::GameObject> AutoSolverOutOfPanal;
    engine::Ref<engine::Button> AutoSolverBuyWithCoin, AutoSolverBuyWithAds;

    std::vector<engine::Ref<engine::Text>> HintAmmountText;
    engine::Ref<engine::Button> HintBtn;
    engine::Ref<engine::Animation> HintBtnHandAnim;
    engine::Ref<engine::GameObject> HintOutOfPanal;
    engine::Ref<engine::Button> HintBuyWithCoin, HintBuyWithAds;

    engine::Ref<engine::LineRenderer> HintLineRenderer;
    float HintLineRendererWidthMultiplier = 10;
    engine::Color HintLineRendererColor{1, 235 / 255.0f, 4 / 255.0f, 1};

    engine::Ref<engine::GameObject> PerksTutorialBaseBlack;
    engine::Ref<engine::GameObject> OutOfCashBase;
    /// The rows in use on this level, top to bottom (the spawner sets them).
    std::vector<engine::Ref<EmojiButtonPairHandler>> ToUseEmojiButtonPairObjects;
    engine::Ref<engine::GameObject> HandObject;
    float HintHandMoveDistance = 10; ///< hand speed, world units per second
    bool IsHintActive = false;
    /// With less motion the hint's hand taps on the left emoji instead of travelling to and fro;
    /// the hint's line still shows the pair. Read when the hint starts.
    bool HintHandStill = false;
    engine::Vector3 EmojiButtonLeftPos, EmojiButtonRightPos, CurrentTarget;
    bool InTutorialMode = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void IniAutoSolver();
    void IniHint();
    void ChangeLineRendererSize();
    void CheckIfTutorial();
    /// Introductions and prompt for the level about to be played.
    void PerksSetup(const MissionDataSetInfo& CurrentMissionSet);
    /// Both buttons shown iff the level is not a special one.
    void PerksSetup(bool IsSpecialLevel);
    void ShowPerksPopupBefore();
    /// Shows a free hint after StartDelay seconds on a tutorial level that is still in play.
    void ShowTutorialHint(float StartDelay);
    void ShowTutorialHint_Process();
    void SetToUseEmojiButtonPairObjects(std::vector<engine::Ref<EmojiButtonPairHandler>> rows) {
        ToUseEmojiButtonPairObjects = std::move(rows);
    }
    void SetAutoSolverTextValues();
    void SetHintTextValues();

    void OnAutoSolverClicked();
    void AutoSolveCall();
    void OnHintClicked();
    void HintCall();
    void OnBuyAutoSolverRewards();
    void OnBuyHintRewards();
    void OnFreeHintRewards();
    void OnFreeAutoSolverRewards();
    void FreeHintRewards_Give();
    void FreeAutoSolverRewards_Give();

    /// The topmost unlinked left emoji (A) and the right emoji with its id (B); null when none.
    struct TargetPair {
        EmojiButtonData* left = nullptr;
        EmojiButtonData* right = nullptr;
    };
    TargetPair FindTargetPair() const;

private:
    void StartHintDisplay(const TargetPair& pair);
    bool IntroductionShown() const;
    void ShowOutOfCash();
    bool m_bound = false;
};

} // namespace game
