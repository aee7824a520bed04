#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "challenge/challange_gameplay_ui_refrecnces.hpp"
#include "challenge/emoji_button_5connect_pair_handler.hpp"
#include "challenge/emoji_challange_level_data_scriptable.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/task.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "puzzle/rewards_scroller_script.hpp"
#include "rewards/ads2x_offer_popup.hpp"

namespace game {

class ChallangeDataInfo;

/// Runs one challenge at a time in the game scene, beside the main menu and the main-mode
/// board: lists the challenges with their unlocks and fees, lays out the chosen board with
/// random column shifts, counts the links still missing, ends the challenge and pays it. A
/// challenge pays coins only; it never moves the main-mode level.
class ChallangeGameplayManager : public engine::Component, public Ads2xOfferPopup {
public:
    static engine::Ref<ChallangeGameplayManager> instance;
    /// The next load of the game scene starts ActiveChallange at once.
    static bool ShouldStartGameplay;
    /// Number (index + 1) of the challenge being played, −1 for none.
    static int ActiveLevelNumber;
    static std::shared_ptr<const EmojiChallangeLevelDataScriptable> ActiveChallange;
    static constexpr const char* ChallangeString = "#ChallangeString";

    engine::Ref<engine::Camera> MainCamera;
    ChallangeGameplayUiRefrecnces AllChallangeGameplayUiRefrences;
    engine::Ref<engine::GameObject> MainMenuAreaObject, ChallangeGameAreaObject;
    engine::Ref<engine::GameObject> ChallangeButton5ConnectHolderBase, ChallangeButton4ConnectHolderBase;
    std::vector<engine::Ref<EmojiButton5ConnectPairHandler>> EmojiButtonPair5ConnectObjects,
        EmojiButtonPair4ConnectObjects;
    engine::Ref<RewardsScrollerScript> rewardsScrollerScript;
    engine::Ref<engine::Text> LevelNumberText, WinScreenLevelNumberText;
    int TotalRewards = 0; ///< coins of this challenge before any multiplier
    std::shared_ptr<const EmojiChallangeLevelDataScriptable> ChallangeInUse;
    int ActiveLevel = -1;
    int NumberOfPairsSpwaned = -1;
    int PairsLeftToMake = -1;
    bool GameInProgress = false;
    /// Coins of a win, and of a win after the double-reward video.
    static constexpr int kWinReward = 300, kWinReward2x = 600;

    // The challenge lists.
    /// Makes one challenge button under a list (the scene's button template).
    std::function<ChallangeDataInfo&(engine::GameObject& parent)> ChallangeBtnTemplate;
    int StartingCoinValue = 100;
    int IncCoinValueBy = 50;
    engine::Ref<engine::GameObject> ChallangeBtnSpwanParent, ChallangeBtnInGameSpwanParent;
    int ToSpwanBtns = -1;
    engine::Ref<ChallangeDataInfo> RewardsBtnClicked, SelectedBtnClicked;

    void Awake() override;
    void Start() override;

    // Lists, unlocks and play.
    void SpwaningUiBtns();
    void SpwaningUiBtnsInGame();
    void SpawnChallangeUiBtn(engine::GameObject* ParentToUse, int i, int currentLevel, bool IsGameBtn);
    void OnChallangeBtn_Unlock(ChallangeDataInfo* ChallangeBtnx);
    void OnChallangeBtn_Unlock_Process();
    void OnChallangeBtn_Play(ChallangeDataInfo* ChallangeBtnx);
    void OnChallangeBtn_Play_InGame();
    /// The unlock key of challenge `index` (0-based): "#ChallangeString" + (index + 1).
    static std::string UnlockKey(int index) { return ChallangeString + std::to_string(index + 1); }

    // The board.
    bool CheckIfRestarted();
    void SpwanChallange();
    void SpawnEmojiButtonPairs4Connect();
    void SpawnEmojiButtonPairs5Connect();
    void TestPattren_4Connect();
    void TestPattren_5Connect();
    void PattrenMaker_OrgStyle_5Connect();
    void PattrenMaker_ReverseOrgStyle_5Connect();
    void PattrenMaker_StarStyle_5Connect();
    void SetLevelShowCasingObjects();
    void NewPairMade();
    void PairRemoved();
    bool CheckAllPairs();
    /// The rows of the board in play (four or five).
    const std::vector<engine::Ref<EmojiButton5ConnectPairHandler>>& Rows() const;

    // Controls and end of a challenge.
    void OnPauseBtn();
    void OnResume();
    void OnHomeBtn();
    void OnRestart();
    void ShowWinScreen();
    void ShowLoseScreen();
    void OnBtnWin();
    void OnBtnWinClaim();
    void OnBtnWinClaim_Proceess();
    void OnBtnLoseNext();
    void OnBtnLoseSkip();
    void OnBtnLoseSkip_Process();
    void OnBtnAds2xNoThanks() { ShouldGiveAds2xReward = false; }
    void OnPopupShowAds_Process() { Ads2xRewardVideoDone = true; }
    void LoadScene();

private:
    /// Fills a list with every challenge's button; `inGame` for the level screen's.
    void SpwaningUiBtnsIn(engine::GameObject* list, bool inGame);
    /// One button, its unlock key already read as `stored`.
    void MakeChallangeUiBtn(engine::GameObject* ParentToUse, int i, int currentLevel, bool IsGameBtn, int stored);
    void SetupAllUiButtons();
    void CheckIfCanRestart_Coins();
    void LayOut(bool five, const std::vector<int>& shifts);
    void ClearActiveChallange();
    engine::Task ShowWinScreen_Process();
    engine::Task ShowLoseScreen_Process();
    engine::Task Ads2xOffer();
    bool m_buttonsWired = false;
    bool m_winRewardGranted = false;
    bool m_leaving = false;
};

} // namespace game
