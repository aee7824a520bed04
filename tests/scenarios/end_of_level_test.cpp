/*
 * Plays main mode levels to a win or a loss and checks what follows: the reward count, the
 * follow-up screens, the double reward offer, the multiplier claim, the gift, and the coins owed
 * after the game is killed. Tests start a level with a chosen amount of gold, decide the board
 * with WinBoard or LoseBoard, and wait for a screen by its name. Where a video would pay, they
 * call the manager's own reward function in its place. The total on the screen and the stored gold
 * are checked apart, because the screen shows the reward before a button has paid it.
 */
#include <gtest/gtest.h>

#include "mediation/custom_ads_script.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "main_mode_fixture.hpp"

using namespace engine;
using namespace game;

namespace {

class EndOfLevel : public scenario::MainModeScene {};

struct RewardCase {
    const char* name;
    bool specialLevelFlag;
    // The texts the counter goes through, in order; the last one is also taken as the reward to be
    // paid.
    std::vector<std::string> shown;
};

class WinReward : public EndOfLevel, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(WinReward, CountsUpInFifteenthsAndEndsOnTheReward) {
    StartLevel(1, 1000);
    // Set between the start and the win, so the end of the level already finds it.
    Gm().CanShowSpecialMissionPopUp = GetParam().specialLevelFlag;
    WinBoard();
    ASSERT_TRUE(WaitFor("WinScreen"));
    EXPECT_EQ(Watch("WinSolvedCorrectText", 2), GetParam().shown);
    const int reward = std::stoi(GetParam().shown.back());
    EXPECT_EQ(game.TextOf("WinTotalText"), std::to_string(1000 + reward));
    EXPECT_EQ(Gold(), 1000) << "the screen's buttons pay, not the count";
    game.Click("BtnWinNext");
    game.Frames(2);
    EXPECT_EQ(Gold(), 1000 + reward);
}

// The step is a fifteenth of the reward with the fraction dropped: 100 / 15 gives 6 and 150 / 15
// gives 10. Fifteen steps of 6 reach just 90, so the count must still end on the exact reward.
INSTANTIATE_TEST_SUITE_P(Rewards, WinReward,
                         ::testing::Values(RewardCase{"Plain", false, scenario::Counting(0, 6, 100)},
                                           RewardCase{"SpecialLevelFlag", true, scenario::Counting(0, 10, 150)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FollowUpCase {
    int levelWon;
    bool rateUs;
    bool gift;
};

class FollowUpScreens : public EndOfLevel, public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(FollowUpScreens, RateUsAfterLevelThreeAndTheGiftOnItsLevels) {
    const FollowUpCase c = GetParam();
    StartLevel(c.levelWon);
    WinBoard();
    ASSERT_TRUE(WaitFor("WinScreen"));
    game.Seconds(0.5f);
    EXPECT_EQ(game.IsActive("RateUsSreen"), c.rateUs);
    EXPECT_EQ(game.IsActive("WinRewardsScreen"), c.gift);
    // The next level is stored by the win itself, before any button is pressed.
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), c.levelWon + 1);
}

// Levels 5, 9 and 19 bring the gift; their neighbours 4, 6 and 10 are there to catch a rule that
// is off by one.
INSTANTIATE_TEST_SUITE_P(Levels, FollowUpScreens,
                         ::testing::Values(FollowUpCase{1, false, false}, FollowUpCase{3, true, false},
                                           FollowUpCase{4, false, false}, FollowUpCase{5, false, true},
                                           FollowUpCase{6, false, false}, FollowUpCase{9, false, true},
                                           FollowUpCase{10, false, false}, FollowUpCase{19, false, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelWon); });

TEST_F(EndOfLevel, RateUsButtonsCloseTheScreenOverTheWinScreen) {
    StartLevel(3);
    WinBoard();
    ASSERT_TRUE(WaitFor("RateUsSreen"));
    // Clears the log so that the link found below must come from this press.
    Log::Clear();
    game.Click("BtnRateUsScreenRate");
    EXPECT_FALSE(game.IsActive("RateUsSreen"));
    EXPECT_TRUE(Log::Contains("open link: https://example.com/linkmoji/store")) << "the store page opens";
    EXPECT_TRUE(game.IsActive("WinScreen"));
    // Opened again by hand, which lets the second button be tried without winning another level.
    Gm().RateUsSreen->SetActive(true);
    game.Click("BtnRateUsScreenLater");
    EXPECT_FALSE(game.IsActive("RateUsSreen"));
}

TEST_F(EndOfLevel, TheDoubleRewardOfferComesOnlyFromLevelFourAndOnlyWithItsFlag) {
    // The first two cases each lack one condition, the level or the flag; the last two meet both.
    for (auto [level, flag, offered] :
         {std::tuple{3, true, false}, {4, false, false}, {4, true, true}, {8, true, true}}) {
        StartLevel(level);
        Gm().CanShowAds2xPopUp = flag;
        WinBoard();
        game.Seconds(2.6f);
        EXPECT_EQ(game.IsActive("Ads2xPopup"), offered) << "level " << level << " flag " << flag;
        // The offer takes the place of the win screen until it is answered, so exactly one of the
        // two is up at this moment.
        EXPECT_EQ(game.IsActive("WinScreen"), !offered) << "level " << level;
    }
}

TEST_F(EndOfLevel, DecliningTheOfferAtThreeGivesThePlainReward) {
    StartLevel(4);
    Gm().CanShowAds2xPopUp = true;
    WinBoard();
    ASSERT_TRUE(WaitFor("Ads2xPopup"));
    // The double reward is assumed from the moment the offer opens; declining it, or having no
    // video to show, must take it back.
    EXPECT_TRUE(Gm().ShouldGiveAds2xReward);
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("Ads2xText") == "3"; }, 3));
    // The bar follows the countdown from 5: 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(Gm().Ads2xFiller->fillAmount, 0.6f);
    game.Click("BtnAds2xNoThanks");
    EXPECT_FALSE(Gm().ShouldGiveAds2xReward);
    // The countdown takes one more step, then the popup goes 0.5 s later.
    EXPECT_EQ(Watch("Ads2xText", 1.2f), (std::vector<std::string>{"3", "2"}));
    ASSERT_TRUE(WaitFor("WinScreen", 0.5f));
    EXPECT_FALSE(game.IsActive("Ads2xPopup"));
    EXPECT_EQ(Gm().TotalRewards, 100);
}

TEST_F(EndOfLevel, AnOfferThatRunsOutWithNoVideoToShowGivesThePlainReward) {
    StartLevel(4);
    Gm().CanShowAds2xPopUp = true;
    WinBoard();
    ASSERT_TRUE(WaitFor("Ads2xPopup"));
    // From 5 to 0 there are five steps of about a second, so 5.3 s is just long enough to see the
    // 0.
    EXPECT_EQ(Watch("Ads2xText", 5.3f), (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    ASSERT_TRUE(WaitFor("WinScreen", 2.5f)) << "the offer ends by itself when no video can be shown";
    EXPECT_FALSE(game.IsActive("Ads2xPopup"));
    EXPECT_FALSE(Gm().ShouldGiveAds2xReward);
    EXPECT_EQ(Gm().TotalRewards, 100);
}

TEST_F(EndOfLevel, TheScrollerPassesEveryMultiplierThereAndBack) {
    StartLevel(1);
    WinBoard();
    ASSERT_TRUE(WaitFor("WinScreen"));
    auto& scroller = *Gm().rewardsScrollerScript;
    std::vector<int> seen;
    for (int f = 0; f < 98; ++f) { // one sweep there and back takes 1.6 s
        // Records a value when it differs from the last one, so the list holds the order of the
        // multipliers and not how long each was shown.
        if (seen.empty() || seen.back() != scroller.MultiValue) seen.push_back(scroller.MultiValue);
        game.Frames(1);
    }
    // A single pass already reads 2, 3, 4, 5, 4, 3, 2, with the highest in the middle, and the way
    // back repeats it. The 2 at the turning point appears once because equal neighbours are
    // merged.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 4, 3, 2, 3, 4, 5, 4, 3, 2}));
    EXPECT_EQ(game.TextOf("BtnWinClaimNext"), "Reward " + std::to_string(scroller.MultiValue) + "X");
}

TEST_F(EndOfLevel, AClaimFreezesTheMultiplierAndPaysItOnceThenReloads) {
    StartLevel(1, 1000);
    WinBoard();
    ASSERT_TRUE(WaitFor("WinScreen"));
    auto& scroller = *Gm().rewardsScrollerScript;
    ASSERT_TRUE(game.RunUntil([&] { return scroller.MultiValue == 3; }, 2));
    Log::Clear();
    game.Click("BtnWinClaimNext");
    // Read after the press instead of taken to be 3, since what counts is the value the press
    // froze.
    const int frozen = scroller.MultiValue;
    game.Seconds(1);
    EXPECT_EQ(scroller.MultiValue, frozen) << "the multiplier shown at the press stays";
    EXPECT_FALSE(Gm().AllGameplayUiRefrences.BtnWinClaimNext->interactable);
    EXPECT_EQ(TorvexMediation::CustomAdsScript::Instance->EventTextToSend, "Win Claim Reward") << "the video was asked for";
    EXPECT_EQ(Gold(), 1000) << "a video that never paid grants nothing";

    // Stands in for a video watched to its end; with a frozen 3 the gold becomes 1000 + 3 * 100 =
    // 1300.
    Gm().OnBtnWinClaim_Proceess(); // the reward of the video
    EXPECT_EQ(Gold(), 1000 + 100 * frozen);
    EXPECT_EQ(game.TextOf("WinTotalText"), std::to_string(1000 + 100 * frozen));
    game.Click("BtnWinNext"); // pressed while the screen waits for its reload
    game.Frames(2);
    EXPECT_EQ(Gold(), 1000 + 100 * frozen) << "the level is paid once";
}

TEST_F(EndOfLevel, AClaimedMultiplierReloadsAfterFiveSeconds) {
    StartLevel(1);
    WinBoard();
    ASSERT_TRUE(WaitFor("WinScreen"));
    game.Seconds(1);
    Gm().OnBtnWinClaim_Proceess();
    // Together with the 0.2 s below this brackets the five seconds: the screen is still there at
    // 4.9 s, and the next level is running at 5.1 s.
    game.Seconds(4.9f);
    EXPECT_TRUE(game.IsActive("WinScreen"));
    game.Seconds(0.2f);
    EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 02");
    EXPECT_TRUE(Gm().GameInProgress);
}

TEST_F(EndOfLevel, TheGiftOpensOnlyAfterItsVideoPays) {
    StartLevel(5, 1000);
    WinBoard();
    ASSERT_TRUE(WaitFor("WinRewardsScreen"));
    EXPECT_FALSE(game.IsActive("BtnRewardsNext"));
    // The press asks for the video and grants nothing yet, so the gold stays the same and the gift
    // stays closed.
    game.Click("BtnRewardsClaim");
    EXPECT_EQ(Gold(), 1000);
    EXPECT_TRUE(game.IsActive("WinRewardsScreen"));

    Gm().OnBtnRewardsClaim_Proceess(); // the reward of the video
    // The gift pays 500 at once. The win's own 100 is separate and arrives with the win screen's
    // button, which makes 1600 at the end.
    EXPECT_EQ(Gold(), 1500);
    game.Seconds(1);
    EXPECT_TRUE(game.IsActive("BtnRewardsNext"));
    EXPECT_FALSE(game.IsActive("BtnRewardsClaim"));
    EXPECT_TRUE(game.IsActive("GiftCoins"));
    Log::Clear();
    game.Click("BtnRewardsNext");
    EXPECT_FALSE(game.IsActive("WinRewardsScreen"));
    EXPECT_TRUE(Log::Contains("winscreenfalse"));
    game.Seconds(1);
    game.Click("BtnWinNext");
    game.Frames(2);
    EXPECT_EQ(Gold(), 1600);
}

TEST_F(EndOfLevel, DecliningTheGiftClosesIt) {
    StartLevel(9);
    WinBoard();
    ASSERT_TRUE(WaitFor("WinRewardsScreen"));
    game.Click("BtnRewardsNoThanks");
    EXPECT_FALSE(game.IsActive("WinRewardsScreen"));
    EXPECT_TRUE(game.IsActive("WinScreen"));
}

TEST_F(EndOfLevel, LosingPaysNothingNextReplaysAndSkipWaitsForItsVideo) {
    StartLevel(7, 1000);
    LoseBoard();
    ASSERT_TRUE(WaitFor("LoseScreen"));
    game.Seconds(1);
    EXPECT_EQ(game.TextOf("LoseSolvedCorrectText"), "0");
    EXPECT_EQ(game.TextOf("LoseTotalText"), "1000");
    Log::Clear();
    game.Click("BtnLoseSkip");
    EXPECT_EQ(TorvexMediation::CustomAdsScript::Instance->EventTextToSend, "Lose Skip Reward") << "the video was asked for";
    EXPECT_TRUE(game.IsActive("LoseScreen")) << "no video, no skip";
    game.Click("BtnLoseNext");
    game.Frames(2);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 07");

    // The replayed level is lost again to get the screen back, as the first press of Next has
    // closed it.
    LoseBoard();
    ASSERT_TRUE(WaitFor("LoseScreen"));
    Gm().OnBtnLoseSkip_Process(); // the reward of the video
    game.Frames(2);
    // A skip moves on to the next level but pays nothing, unlike a win.
    EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 08");
    EXPECT_EQ(Gold(), 1000);
}

// A kill while the win sequence ran lost the level's coins: the level counted as passed but only the
// win screen's button paid.
class OwedWinReward : public EndOfLevel, public ::testing::WithParamInterface<float> {
protected:
    // Imitates a new process: the world is thrown away while the player prefs stay. The static
    // start flag survives the reset, so it is cleared by hand to open on the menu.
    void Relaunch() {
        World::Reset();
        GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(kGameArea);
        game.Frames(2);
    }
};

TEST_P(OwedWinReward, AKillBeforeTheButtonIsPaidAtTheNextLaunchOnce) {
    StartLevel(7, 1000);
    WinBoard();
    // The moment of the kill: 0.5 s falls in the celebration, 4 s on the win screen. The reward
    // must already be recorded as owed in both.
    game.Seconds(GetParam());
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), 8);
    EXPECT_EQ(PlayerPrefs::GetInt("OwedReward_normal"), 100);
    Relaunch();
    EXPECT_EQ(Gold(), 1100);
    // Launching pays the record and removes it; a key left behind would pay another 100 at the
    // second launch.
    EXPECT_FALSE(PlayerPrefs::HasKey("OwedReward_normal"));
    EXPECT_EQ(game.TextOf("HeaderCashText"), "1100");
    Relaunch();
    EXPECT_EQ(Gold(), 1100) << "paid once";
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), 8) << "the level stays passed";
}

INSTANTIATE_TEST_SUITE_P(KilledAfter, OwedWinReward, ::testing::Values(0.5f, 4.0f),
                         [](const auto& info) { return info.param < 1 ? "TheCelebration" : "TheWinScreen"; });

TEST_F(OwedWinReward, TheWinButtonsPayTheRecordAndClearIt) {
    StartLevel(7, 1000);
    WinBoard();
    ASSERT_TRUE(WaitFor("WinScreen"));
    game.Click("BtnWinNext");
    game.Frames(2);
    EXPECT_EQ(Gold(), 1100);
    EXPECT_FALSE(PlayerPrefs::HasKey("OwedReward_normal"));
    Relaunch();
    EXPECT_EQ(Gold(), 1100) << "nothing is paid twice";

    StartLevel(7, 1000);
    WinBoard();
    ASSERT_TRUE(WaitFor("WinScreen"));
    game.Seconds(1);
    Gm().OnBtnWinClaim_Proceess(); // the multiplier video's reward
    // The multiplier is whatever the scroller showed at that moment, so the payment is measured
    // from the gold and the plain reward of 100 is its lower bound.
    const int paid = Gold() - 1000;
    EXPECT_GE(paid, 100);
    EXPECT_FALSE(PlayerPrefs::HasKey("OwedReward_normal"));
    Relaunch();
    EXPECT_EQ(Gold(), 1000 + paid);
}

} // namespace
