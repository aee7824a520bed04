/*
 * Plays main-mode levels with the two helps, the hint and the auto-solver, and checks what they do
 * to the board, the stocks and the coins. StartLevel sets the level and, where given, the gold and
 * both stocks, which are otherwise 5. Both helps work on the topmost left emoji without a link, so
 * tests arrange the board with Link and then press the help's button. With an empty stock the same
 * button opens a panel that offers one more for 200 coins or a video. Levels one to three
 * introduce the helps and follow rules of their own.
 */
#include <gtest/gtest.h>

#include "mediation/custom_ads_script.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "main_mode_fixture.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "shell/game_data_handler.hpp"

using namespace engine;
using namespace game;

namespace {

class Helps : public scenario::MainModeScene {
protected:
    int Hints() { return PlayerPrefs::GetInt("Hint_"); }
    int Solvers() { return PlayerPrefs::GetInt("AutoSolver_"); }
    bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 0.5f; }
    int Links() {
        int k = 0;
        // Counts the left column alone: a link marks both its ends as paired, so counting both
        // columns would give twice the number.
        for (int r = 0; r < Rows(); ++r) k += Left(r).IsPaired ? 1 : 0;
        return k;
    }
};

TEST_F(Helps, AHintMarksTheTopmostUnlinkedLeftEmojiAndItsPartner) {
    // With the top row linked, rightly or wrongly, the hint goes to the next left emoji down.
    for (bool rightly : {true, false}) {
        StartLevel(7); // four pairs, no introduction
        ASSERT_GE(Rows(), 3);
        // The wrong link takes row 2's partner, so row 1's stays free and the expected target is
        // the same in both rounds.
        Link(Left(0), rightly ? Right(PartnerRow(0)) : Right(PartnerRow(2)));
        game.Click("HintBtn");
        game.Frames(1);
        ASSERT_TRUE(Perks().IsHintActive);
        const int target = 1; // the top row is linked either way
        EXPECT_EQ(Perks().EmojiButtonLeftPos, Left(target).transform().position());
        EXPECT_EQ(Perks().EmojiButtonRightPos, Right(PartnerRow(target)).transform().position());
        EXPECT_EQ(Hints(), 4);
        EXPECT_EQ(game.TextOf("HintBtnCount"), "4");

        auto& line = *Perks().HintLineRenderer;
        EXPECT_TRUE(line.enabled());
        EXPECT_EQ(line.GetPosition(0), Perks().EmojiButtonLeftPos);
        EXPECT_EQ(line.GetPosition(1), Perks().EmojiButtonRightPos);
        EXPECT_EQ(line.startColor, Color(1, 235 / 255.0f, 4 / 255.0f, 1));
        EXPECT_FLOAT_EQ(line.widthMultiplier, 10);
        EXPECT_FALSE(Perks().HintBtn->interactable);
        EXPECT_TRUE(game.IsActive("HandObject"));
    }
}

TEST_F(Helps, TheHintHandGoesBackAndForthUntilTheNextPress) {
    StartLevel(7);
    game.Click("HintBtn");
    auto& hand = Perks().HandObject->transform();
    const Vector3 left = Perks().EmojiButtonLeftPos, right = Perks().EmojiButtonRightPos;
    // Right, left, then right again: a hand that made one pass and stopped would time out on the
    // second or third wait.
    ASSERT_TRUE(game.RunUntil([&] { return Near(hand.position(), right); }, 2));
    ASSERT_TRUE(game.RunUntil([&] { return Near(hand.position(), left); }, 2));
    ASSERT_TRUE(game.RunUntil([&] { return Near(hand.position(), right); }, 2));

    game.Click("HintBtn"); // disabled while the hint is up
    EXPECT_EQ(Hints(), 4);
    // Left(2) is not the hinted emoji, which is in row 0, yet pressing it ends the hint just as
    // well. The flag drops at once, while the hand and the line are checked a frame later.
    game.PressAt(game.CentreOf(Left(2).gameObject().Path()));
    EXPECT_FALSE(Perks().IsHintActive) << "starting a link takes the hint away";
    game.Frames(1);
    EXPECT_FALSE(game.IsActive("HandObject"));
    EXPECT_FALSE(Perks().HintLineRenderer->enabled());
    EXPECT_TRUE(Perks().HintBtn->interactable);
}

TEST_F(Helps, TheAutoSolverLinksTheTopmostUnlinkedLeftEmoji) {
    StartLevel(7);
    const int n = Rows();
    Link(Left(0), Right(PartnerRow(0)));
    game.Click("AutoSolverBtn");
    EXPECT_EQ(Left(1).IsPairedTo.get(), &Right(PartnerRow(1)));
    EXPECT_EQ(Solvers(), 4);
    EXPECT_EQ(game.TextOf("AutoSolverBtnCount"), "4");
    // One pair was made by hand and one by the solver: of four pairs, 4 - 2 = 2 remain.
    EXPECT_EQ(Gm().PairsLeftToMake, n - 2);
    EXPECT_FALSE(TouchInputManager::instance->HasSelectedEmojiButton);
}

TEST_F(Helps, AnAutoSolveOntoAPartnerLinkedElsewhereBreaksThatLinkFirst) {
    StartLevel(7);
    const int n = Rows();
    Link(Left(1), Right(PartnerRow(0))); // row 0's partner taken by the wrong left emoji
    ASSERT_EQ(Gm().PairsLeftToMake, n - 1);
    // Left(0) is the topmost without a link, but its partner is held by Left(1). Breaking that
    // link takes the pairs left from 3 to 4 and the new one brings them back to 3, so n - 1 holds
    // before and after.
    game.Click("AutoSolverBtn");
    EXPECT_EQ(Left(0).IsPairedTo.get(), &Right(PartnerRow(0)));
    EXPECT_EQ(Right(PartnerRow(0)).IsPairedTo.get(), &Left(0));
    EXPECT_FALSE(Left(1).IsPaired);
    EXPECT_EQ(Gm().PairsLeftToMake, n - 1) << "one link for another";
    EXPECT_EQ(Links(), 1);
}

TEST_F(Helps, AButtonInHandIsLetGoWhenTheAutoSolverTakesTheHand) {
    StartLevel(7);
    game.Click(Left(2).gameObject().Path()); // a quick tap keeps it in hand
    ASSERT_TRUE(Left(2).IsSelected);
    // The solver makes its link in row 0, so the button held in row 2 has no part in it and has to
    // be released.
    game.Click("AutoSolverBtn");
    EXPECT_FALSE(Left(2).IsSelected);
    EXPECT_TRUE(Left(0).IsPaired);
    Link(Right(PartnerRow(2)), Left(2)); // the button let go can be a link's target again
    EXPECT_EQ(Left(2).IsPairedTo.get(), &Right(PartnerRow(2)));
}

// One purchase: the button and panel to use, the preference that holds the stock, and whether
// `gold` covers the price of 200.
struct BuyCase {
    const char* name;
    const char* button;
    const char* panel;
    const char* stockKey;
    int gold;
    bool buys;
};

class BuyingAHelp : public Helps, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyingAHelp, CostsTwoHundredCoinsOrShowsTheCoinNotice) {
    const BuyCase c = GetParam();
    StartLevel(7, c.gold, 0, 0);
    game.Click(c.button);
    ASSERT_TRUE(game.IsActive(c.panel)) << "an empty stock opens the panel instead";
    EXPECT_EQ(Links(), 0);
    EXPECT_FALSE(Perks().IsHintActive);
    game.Click(std::string(c.panel) + "BuyWithCoin");
    EXPECT_EQ(game.IsActive("OutOfCashBase"), !c.buys);
    EXPECT_EQ(game.IsActive(c.panel), !c.buys);
    EXPECT_EQ(Gold(), c.buys ? c.gold - 200 : c.gold);
    EXPECT_EQ(PlayerPrefs::GetInt(c.stockKey), c.buys ? 1 : 0);
    EXPECT_EQ(game.TextOf("HeaderCashText"), std::to_string(Gold()));
    if (!c.buys) {
        game.Click("BtnOutOfCashOk");
        EXPECT_FALSE(game.IsActive("OutOfCashBase"));
        return;
    }
    game.Click(c.button);
    EXPECT_EQ(PlayerPrefs::GetInt(c.stockKey), 0) << "the bought help is used at once";
    game.Click(c.button);
    // The two helps end differently here. The used hint is still up and keeps its button disabled,
    // so no panel opens; the solver has finished, so its empty stock opens the panel again.
    EXPECT_TRUE(game.IsActive(c.panel) || Perks().IsHintActive);
    EXPECT_EQ(PlayerPrefs::GetInt(c.stockKey), 0) << "never below 0";
}

// 200 and 199 lie on either side of the price. The last argument names the cases in the test
// output; gtest wants such names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Helps, BuyingAHelp,
    ::testing::Values(BuyCase{"HintWith200", "HintBtn", "HintOutOfPanal", "Hint_", 200, true},
                      BuyCase{"HintWith199", "HintBtn", "HintOutOfPanal", "Hint_", 199, false},
                      BuyCase{"AutoSolverWith200", "AutoSolverBtn", "AutoSolverOutOfPanal", "AutoSolver_", 200, true},
                      BuyCase{"AutoSolverWith199", "AutoSolverBtn", "AutoSolverOutOfPanal", "AutoSolver_", 199, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The skip's coin face was decided at level start: 300 coins, a hint bought for 200, then a skip
// charged 300 and left -200.
TEST_F(Helps, TheSkipFaceFollowsTheBalanceAndNeverChargesBelowZero) {
    // 300 is exactly the price of a skip, so the coin face shows. After the hint, 300 - 200 = 100
    // no longer covers it and the ads face takes over.
    StartLevel(7, 300, 0, 0);
    ASSERT_TRUE(game.IsActive("BtnInGameSkip_CoinBase"));
    game.Click("HintBtn");
    game.Click("HintOutOfPanalBuyWithCoin");
    ASSERT_EQ(Gold(), 100);
    game.Frames(1);
    EXPECT_FALSE(game.IsActive("BtnInGameSkip_CoinBase"));
    EXPECT_TRUE(game.IsActive("BtnInGameSkip_AdsBase"));
    game.Click("BtnInGameSkip");
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 07");

    // A video's coins bring the coin face back; a charge with no frame since the last change is still checked.
    auto& data = *GameDataHandler::instance;
    data.AddGoldValue(200);
    game.Frames(1);
    ASSERT_TRUE(game.IsActive("BtnInGameSkip_CoinBase"));
    // 100 + 200 = 300 brought the coin face back, and this makes 299 with no frame in between for
    // the face to follow. OnBtnGameSkip therefore has to compare the balance itself before
    // charging.
    data.SubGoldValue(1);
    Gm().OnBtnGameSkip();
    EXPECT_EQ(Gold(), 299);
    EXPECT_TRUE(game.IsActive("BtnInGameSkip_AdsBase"));
}

TEST_F(Helps, TheVideoOffersAskForTheirVideosAndPayOnlyOnTheReward) {
    StartLevel(7, 0, 0, 0);
    for (auto [button, panel, video] : {std::tuple{"HintBtn", "HintOutOfPanal", "Free Hint Reward"},
                                        {"AutoSolverBtn", "AutoSolverOutOfPanal", "Free Auto Solver Reward"}}) {
        game.Click(button);
        Log::Clear();
        game.Click(std::string(panel) + "BuyWithAds");
        EXPECT_EQ(TorvexMediation::CustomAdsScript::Instance->EventTextToSend, video) << "the video was asked for";
        EXPECT_TRUE(game.IsActive(panel)) << "nothing was paid";
        game.Click(std::string(panel) + "Close");
    }
    EXPECT_EQ(Hints() + Solvers(), 0);
    // Runs the reward handlers directly, since no video is watched to its end here; this is the
    // step that takes the stocks from 0 to 1.
    Perks().FreeHintRewards_Give();
    Perks().FreeAutoSolverRewards_Give();
    EXPECT_EQ(Hints(), 1);
    EXPECT_EQ(Solvers(), 1);
    EXPECT_EQ(game.TextOf("HintBtnCount"), "1");
    EXPECT_EQ(game.TextOf("AutoSolverBtnCount"), "1");
}

TEST_F(Helps, LevelOneShowsFreeHintsForTheTopmostUnlinkedEmoji) {
    StartLevel(1, 1000);
    EXPECT_FALSE(game.IsActive("HintBtn"));
    EXPECT_FALSE(game.IsActive("AutoSolverBtn"));
    EXPECT_TRUE(Perks().InTutorialMode);
    // 0.25 s just outlasts the 0.2 s delay. The next hint, after a link, is due sooner, within
    // 0.15 s. Stocks and gold at the end equal their starting values, since these hints are free.
    game.Seconds(0.25f);
    ASSERT_TRUE(Perks().IsHintActive) << "a hint 0.2 s after the board is laid out";
    EXPECT_EQ(Perks().EmojiButtonLeftPos, Left(0).transform().position());
    Link(Left(0), Right(PartnerRow(0)));
    game.Seconds(0.15f);
    ASSERT_TRUE(Perks().IsHintActive) << "and again after the hand empties";
    EXPECT_EQ(Perks().EmojiButtonLeftPos, Left(1).transform().position());
    EXPECT_EQ(Perks().EmojiButtonRightPos, Right(PartnerRow(1)).transform().position());
    EXPECT_EQ(Hints(), 5);
    EXPECT_EQ(Solvers(), 5);
    EXPECT_EQ(Gold(), 1000);
}

TEST_F(Helps, LevelTwoIntroducesTheAutoSolverAndLevelThreeTheHint) {
    StartLevel(2);
    EXPECT_TRUE(game.IsActive("PerksTutorialBaseBlack"));
    EXPECT_TRUE(game.IsActive("AutoSolverBtnHandAnim"));
    EXPECT_FALSE(game.IsActive("HintBtn"));
    game.Click("AutoSolverBtn");
    EXPECT_FALSE(game.IsActive("PerksTutorialBaseBlack"));
    EXPECT_FALSE(game.IsActive("AutoSolverBtnHandAnim"));
    EXPECT_TRUE(Left(0).IsPaired);
    // Level two keeps the hint button hidden even after the solver has been used, while in level
    // three the solver's button returns as soon as the hint is pressed.
    EXPECT_FALSE(game.IsActive("HintBtn")) << "for the whole level";

    StartLevel(3);
    EXPECT_TRUE(game.IsActive("PerksTutorialBaseBlack"));
    EXPECT_TRUE(game.IsActive("HintBtnHandAnim"));
    EXPECT_FALSE(game.IsActive("AutoSolverBtn"));
    game.Click("HintBtn");
    EXPECT_FALSE(game.IsActive("PerksTutorialBaseBlack"));
    EXPECT_FALSE(game.IsActive("HintBtnHandAnim"));
    EXPECT_TRUE(game.IsActive("AutoSolverBtn"));
    EXPECT_TRUE(Perks().IsHintActive);

    // Past the introductions both buttons are there from the start.
    for (int level : {4, 6}) {
        StartLevel(level);
        EXPECT_FALSE(game.IsActive("PerksTutorialBaseBlack")) << level;
        EXPECT_TRUE(game.IsActive("HintBtn")) << level;
        EXPECT_TRUE(game.IsActive("AutoSolverBtn")) << level;
        EXPECT_FALSE(game.IsActive("HintOutOfPanal") || game.IsActive("AutoSolverOutOfPanal"))
            << "the buying prompt stays off without its remote flag";
    }
}

} // namespace
