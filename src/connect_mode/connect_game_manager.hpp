#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "rewards/mode_screens.hpp"

namespace game {

class RewardsScrollerScript;

/// Runs the connect scene: picks the level from the stored index, creates the board and starts
/// it, and owns the pause screen, restart and home, the coin header and the win screen with its
/// count-up, double-reward offer and claim-with-multiplier. Each level is one load of the scene.
class ConnectGameManager : public engine::Component, public ModeScreens {
public:
    static engine::Ref<ConnectGameManager> instance;
    /// Preference key of the player's position in the level sequence (0-based).
    static constexpr const char* LevelString = "^Mode_Connect_LevelIndex";
    static constexpr int kWinReward = 100;
    static constexpr int kAds2xCountdown = 5;
    /// Rewarded-video purposes that pay out here.
    static constexpr int kConnectWinClaimReward = 14;
    static constexpr int kAds2xPopupOnConnect = 22;

    /// Makes the board object (with its model and view) under `content`.
    using Template = std::function<engine::GameObject&(engine::GameObject& content)>;

    engine::Ref<engine::GameObject> content;
    Template GameBoardBase;
    std::vector<int> MissionIds;
    int MissionIdsIndexInUse = 0;
    int MissionIdInUse = 30001;
    bool IsRepeatingIds = false;
    /// The level number shown (stored index + 1); 64 bits so that no stored index overflows it.
    int64_t ActiveLevelNumber = -1;
    /// Shown instead of a board when the level file holds no playable level.
    engine::Ref<engine::GameObject> NoLevelsMessage;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartConnectGame();
    void SetupConnectGame();
    void LoadConnectGame();
    void LoadGame(int id);
    void PlayGameIn();
    void SetLevelNumberTexts(int64_t n);

    void SetWinScreen(bool show);
    void ShowWinScreen();
    engine::Task ShowWinScreen_Process();
    void OnBtnWin();
    void OnBtnWinClaim();
    /// The claim video paid out: multiplies the reward, pays it and reloads after 5 s.
    void OnBtnWinClaim_Proceess();
    /// The double-reward video paid out.
    void OnPopupShowAds_Process();

    void OnPause();
    void OnResume();
    void OnRestart();
    void OnHome();

    /// Whether the win sequence has started for this board.
    bool WinStarted() const { return m_winStarted; }

    /// Text of a level number on the game screen ("LEVEL : 07") and on the win screen ("LEVEL 07").
    static std::string GameCaption(int64_t n);
    static std::string WinCaption(int64_t n);

private:
    engine::Task Ads2xOffer();
    engine::Task CountUp(int startBalance);
    void ShowBalance();
    void ReloadScene();
    int Balance() const;

    bool m_winStarted = false;
    bool m_rewardPaid = false;
    bool m_leaving = false;
};

} // namespace game
