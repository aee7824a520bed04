#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/task.hpp"
#include "rewards/mode_screens.hpp"

namespace game {

class RewardsScrollerScript;

/// Runs the drag-mode scene: shows the one level object the stored index picks, its captions and
/// tutorial, and owns the pause screen, restart and home, the coin header and the win and lose
/// screens (count-up, double-reward offer, claim with multiplier). Each level is a fresh load of
/// the scene.
class DragGameManager : public engine::Component, public ModeScreens {
public:
    static engine::Ref<DragGameManager> instance;
    /// The player's 0-based position in the drag levels.
    static constexpr const char* LevelString = "^Mode_Drag_LevelIndex";
    /// Coins of a won level, and of one the player doubled with the video.
    static constexpr int kWinReward = 100;
    static constexpr int kDoubledWinReward = 200;

    std::vector<engine::Ref<engine::GameObject>> LevelObjects;
    engine::Ref<engine::GameObject> TutorialObject;

    engine::Ref<engine::GameObject> LoseScreenObject;
    engine::Ref<engine::Button> BtnLoseSkip, BtnLoseNext;
    engine::Ref<engine::Text> LoseSolvedCorrectText, LoseTotalText;

    bool IsInTestMode = false;
    int TestModeIndex = 0;

    int LevelIndex = -1;
    engine::Ref<engine::GameObject> LevelObjectInUse;
    bool IsRepeatingLevel = false;
    int ActiveLevelNumber = -1;

    /// "LEVEL : 0n" below ten, else "LEVEL : n".
    static std::string LevelCaption(int levelNumber);
    /// "LEVEL 0n" below ten, else "LEVEL n".
    static std::string WinLevelCaption(int levelNumber);

    void StartWinScreen();
    void StartLoseScreen();

    void OnBtnWin();
    void OnBtnWinClaim();
    /// The claim video paid out: the reward times the scroller's multiplier.
    void OnBtnWinClaim_Proceess();
    /// The double-reward video paid out.
    void OnPopupShowAds_Process();
    void OnBtnLoseNext();
    /// Asks for the skip video.
    void OnBtnLoseSkip();
    /// The skip video paid out: moves past the lost level.
    void OnBtnLoseSkip_Process();
    void OnBtnPause();
    void OnBtnResume();
    void OnBtnRestart();
    void OnBtnHome();

    /// Whether the level's verdict has been given (win or lose screen started).
    bool verdictGiven() const { return m_verdict; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void SetActiveLevel();
    void ShowCash(int balance);
    void ReloadScene();
    engine::Task ShowWinScreen_Process();
    engine::Task ShowLoseScreen_Process();
    bool m_verdict = false;
};

} // namespace game
