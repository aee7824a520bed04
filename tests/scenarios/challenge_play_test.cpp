/*
 * Plays challenge boards by drags and taps and checks the links made, the sounds, the end screens
 * and the coins paid. StartFromMenu starts a challenge, with its fee taken from the balance;
 * Chain(id) gives the buttons of one chain from the first column to the last, and Draw strokes
 * through them. A board of n chains takes n * (n - 1) links, counted down in PairsLeftToMake, and
 * the last link decides between win and loss. A win is then paid by a button on the win screen, or
 * at the next launch if the game ends before that. Static state of ChallangeGameplayManager
 * carries a challenge over a scene reload.
 */
#include <gtest/gtest.h>

#include <set>

#include "challenge_fixture.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/null/null_audio_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "mediation/custom_ads_script.hpp"

using namespace engine;
using namespace game;

namespace {

/// "first, first + step, …" up to below `end`, then `end`.
std::vector<std::string> Counting(int first, int step, int end) {
    std::vector<std::string> out;
    // The loop stops below `end`, so `end` appears once even when the steps land on it:
    // Counting(0, 20, 300) gives "0", "20" and so on to "280", then "300", 16 values in all. The
    // step must be above zero or the loop would not finish.
    for (int v = first; v < end; v += step) out.push_back(std::to_string(v));
    out.push_back(std::to_string(end));
    return out;
}

class ChallengePlay : public scenario::ChallengeScene {
protected:
    // The variants are added up, so a check holds whichever of them was played for a link.
    int CorrectSounds(NullAudioBackend& s) {
        return s.CountPlays("CorrectPairedSound1") + s.CountPlays("CorrectPairedSound2") +
               s.CountPlays("CorrectPairedSound3");
    }
    int WrongSounds(NullAudioBackend& s) {
        return s.CountPlays("WrongPairedSound1") + s.CountPlays("WrongPairedSound2");
    }
    /// The values a text shows, frame by frame for `seconds`, each change once.
    std::vector<std::string> Watch(const std::string& object, float seconds) {
        std::vector<std::string> seen;
        // The text is read before the frame is run, so the value showing at the call is the first
        // one kept. Only neighbouring repeats are dropped; a value that comes back later is listed
        // again.
        for (float t = 0; t <= seconds; t += testing_support::TestGame::kFrame) {
            std::string v = game.TextOf(object);
            if (seen.empty() || seen.back() != v) seen.push_back(v);
            game.Frames(1);
        }
        return seen;
    }
    void Pause() {
        game.Click("ChallangePauseBtn");
        game.Frames(1);
    }
};

struct BoardCase {
    int challenge;
    int chains;
    // One link between each pair of neighbouring columns for each chain: 4 * 3 = 12 or 5 * 4 = 20.
    int links;
};

class ChallengeBoards : public ChallengePlay, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(ChallengeBoards, EveryColumnIsAShiftOfTheChainsAndAWinTakesEveryLink) {
    StartFromMenu(GetParam().challenge);
    const int n = GetParam().chains;
    ASSERT_EQ(Cgm().NumberOfPairsSpwaned, n);
    EXPECT_EQ(Cgm().PairsLeftToMake, GetParam().links);
    EXPECT_TRUE(game.IsActive(n == 4 ? "ChallangeButton4ConnectHolderBase" : "ChallangeButton5ConnectHolderBase"));
    EXPECT_FALSE(game.IsActive(n == 4 ? "ChallangeButton5ConnectHolderBase" : "ChallangeButton4ConnectHolderBase"));
    for (int c = 0; c < n; ++c) {
        SCOPED_TRACE(c);
        // myId is the number of the chain a button belongs to, so the top button gives the shift
        // of its column. With five chains and a shift of 3 the column reads 3, 4, 0, 1, 2 from the
        // top.
        const int shift = (Button(0, c).myId) % n;
        std::set<std::string> pictures;
        for (int r = 0; r < n; ++r) {
            EXPECT_EQ(Button(r, c).myId, (r + shift) % n) << "a column is the chain order turned by one shift";
            // The picture is looked up by myId and not by row, because the catalogue's column is
            // in chain order while the board's is turned.
            EXPECT_EQ(Button(r, c).myShowSprite, Cgm().ChallangeInUse->Column(c)[size_t(Button(r, c).myId)].sprite());
            pictures.insert(Cgm().ChallangeInUse->Column(c)[size_t(Button(r, c).myId)].emoji);
        }
        EXPECT_EQ(int(pictures.size()), n);
    }
    // The fifth column's buttons still exist on a four-chain board, so they can be asked for, but
    // they must be switched off.
    if (n == 4)
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(Button(r, 4).myIdText->text, "Not In Use");
            EXPECT_FALSE(Button(r, 4).gameObject().activeSelf());
        }
    for (int id = 0; id < n; ++id) {
        Draw(Chain(id));
        // With five chains the first drag leaves 20 - 4 = 16 and the fifth leaves 0.
        EXPECT_EQ(Cgm().PairsLeftToMake, GetParam().links - (id + 1) * (n - 1)) << "one drag links the whole chain";
    }
    // Play stops with the last link, while the win screen comes up later and so has to be waited
    // for.
    EXPECT_FALSE(Cgm().GameInProgress) << "the last link decides";
    EXPECT_TRUE(WaitFor("ChallangeWinScreen"));
}

// The numbers are places in the catalogue: 0 must be a four-chain challenge and 8 a five-chain
// one. Other tests here start challenge 8 for the same reason, so reordering the catalogue affects
// them too.
INSTANTIATE_TEST_SUITE_P(Sizes, ChallengeBoards, ::testing::Values(BoardCase{0, 4, 12}, BoardCase{8, 5, 20}),
                         [](const auto& info) { return std::to_string(info.param.chains) + "Chains"; });

TEST_F(ChallengePlay, ADragAcrossFiveColumnsLinksFourTimesAndEmptiesTheHandAtTheEnd) {
    StartFromMenu(8);
    auto& sound = Audio::UseNull();
    auto chain = Chain(2);
    Draw(chain, 1); // a quick stroke
    EXPECT_EQ(Cgm().PairsLeftToMake, 16);
    EXPECT_EQ(CorrectSounds(sound), 4);
    // A link is held at both ends, as the right partner of one button and the left partner of the
    // next, and the two must agree.
    for (int c = 0; c + 1 < 5; ++c) {
        EXPECT_EQ(chain[size_t(c)]->IsPairedToRight.get(), chain[size_t(c + 1)]);
        EXPECT_EQ(chain[size_t(c + 1)]->IsPairedToLeft.get(), chain[size_t(c)]);
    }
    EXPECT_FALSE(Hand().HasSelectedEmojiButton5Connect) << "a stroke ending on the last column frees the hand";
    for (auto* b : chain) EXPECT_FALSE(b->IsSelected);
    // So the next chain starts with the very next press.
    Draw(Chain(0), 1);
    EXPECT_EQ(Cgm().PairsLeftToMake, 12);
}

TEST_F(ChallengePlay, ALinkToAMiddleColumnHandsThatButtonToThePlayer) {
    StartFromMenu(8);
    auto chain = Chain(1);
    // The first tap only selects. Each later tap in the next column makes a link and passes the
    // selection on, so three taps make two links, from 20 to 18.
    Tap(*chain[0]);
    EXPECT_TRUE(chain[0]->IsSelected);
    Tap(*chain[1]);
    EXPECT_EQ(Cgm().PairsLeftToMake, 19);
    EXPECT_EQ(Hand().SelectedEmojiButton5Connect.get(), chain[1]);
    Tap(*chain[2]);
    EXPECT_EQ(Cgm().PairsLeftToMake, 18);
    EXPECT_EQ(Hand().SelectedEmojiButton5Connect.get(), chain[2]);
}

TEST_F(ChallengePlay, TappingColumnZeroThenColumnTwoLinksNothingAndSoundsNothing) {
    StartFromMenu(8);
    auto& sound = Audio::UseNull();
    Tap(Button(0, 0));
    // Only neighbouring columns can be linked, so this press replaces the selection instead of
    // making a wrong link.
    Tap(Button(1, 2));
    EXPECT_EQ(Cgm().PairsLeftToMake, 20);
    EXPECT_EQ(sound.CountPlays(), 0);
    EXPECT_EQ(Hand().SelectedEmojiButton5Connect.get(), &Button(1, 2)) << "column 2's button is now in hand";
    EXPECT_FALSE(Button(0, 0).IsPairedRight);
}

TEST_F(ChallengePlay, RelinkingBreaksTheOldLinksOnBothSides) {
    StartFromMenu(8);
    auto a = Chain(0), b = Chain(1);
    // Each stroke lets go when it ends, so the next one starts afresh.
    Draw({a[0], a[1]}, 15);
    Draw({b[0], b[1]}, 15);
    ASSERT_EQ(Cgm().PairsLeftToMake, 18);
    Draw({a[0], b[1]}, 15); // a[0] and b[1] each lose their partner, one link is made
    // 18 were left; the two broken links go back on the count and the new one comes off: 18 + 2 -
    // 1 = 19.
    EXPECT_EQ(Cgm().PairsLeftToMake, 19);
    EXPECT_EQ(a[0]->IsPairedToRight.get(), b[1]);
    EXPECT_FALSE(a[1]->IsPairedLeft);
    EXPECT_FALSE(b[0]->IsPairedRight);
}

TEST_F(ChallengePlay, AWrongChainLosesAtTheLastLinkWithTheWrongLinksMarkedRed) {
    StartFromMenu(8);
    auto& sound = Audio::UseNull();
    auto a = Chain(0), b = Chain(1);
    // Two chains swapped between columns 2 and 3; the rest right.
    Draw({a[0], a[1], a[2], b[3], b[4]});
    // Only a[2] to b[3] joins different chains. b[3] and b[4] belong together again, so one link
    // of the four is wrong.
    EXPECT_EQ(WrongSounds(sound), 1) << "a wrong link sounds wrong at once";
    Draw({b[0], b[1], b[2], a[3], a[4]});
    // The two swapped strokes made 8 links and these three chains make the other 12, which brings
    // the count to 0 and sets off the check of the board.
    for (int id = 2; id < 5; ++id) Draw(Chain(id));
    EXPECT_FALSE(Cgm().GameInProgress);
    EXPECT_TRUE(WaitFor("ChallangeLoseScreen"));
    EXPECT_FALSE(game.IsActive("ChallangeWinScreen"));
    // The row check reaches a wrong link from its left end's row, or from its right end's row
    // when that row has not failed before it; here each swapped link is seen from one of them.
    auto marked = [](EmojiButton5ConnectData* l, EmojiButton5ConnectData* r) {
        return l->IsWrongRight && r->IsWrongLeft;
    };
    EXPECT_TRUE(marked(a[2], b[3]) || marked(b[2], a[3]));
    for (int id = 0; id < 5; ++id)
        for (auto* x : Chain(id)) {
            if (x->IsWrongRight) {
                EXPECT_NE(x->IsPairedToRight->myId, x->myId) << "a right link is never marked";
            }
            if (x->IsWrongLeft) {
                EXPECT_NE(x->IsPairedToLeft->myId, x->myId) << "a right link is never marked";
            }
            // The line of a link hangs on its left end, and a button may have none, so the pointer
            // is tested before the colour is read.
            if (x->IsWrongRight && x->myLineRendererRight) {
                EXPECT_EQ(x->myLineRendererRight->startColor, Hand().EmojiButtonWrongConnectedColor);
            }
        }
    // Losing grants nothing and goes back to the menu.
    const int gold = Gold();
    game.RunUntil([&] { return game.TextOf("ChallangeLoseTotalText") == std::to_string(gold); }, 3);
    game.Click("BtnChallangeLoseNext");
    game.Frames(2);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(game.IsActive("MainMenuArea"));
    EXPECT_FALSE(game.IsActive("GameArea"));
}

TEST_F(ChallengePlay, AWinCountsUpThreeHundredPaysItAndLeavesTheMainLevelAlone) {
    StartFromMenu(0, 200, 1000);
    ASSERT_EQ(Gold(), 900);
    WinBoard();
    EXPECT_EQ(ChallangeGameplayManager::ActiveChallange, nullptr)
        << "the class-wide state is cleared as the end starts";
    ASSERT_TRUE(WaitFor("ChallangeWinScreen"));
    // Watching has to begin as soon as the screen is up, or the first steps of the count would be
    // missed.
    EXPECT_EQ(Watch("ChallangeWinSolvedCorrectText", 2), Counting(0, 20, 300));
    // The total already shows 900 + 300, although the balance itself is still 900 until the button
    // is pressed.
    EXPECT_EQ(game.TextOf("ChallangeWinTotalText"), "1200");
    EXPECT_EQ(Gold(), 900) << "paid by the button";
    game.Click("BtnChallangeWinNext");
    game.Frames(2);
    EXPECT_EQ(Gold(), 1200);
    EXPECT_EQ(Level(), 200);
    EXPECT_TRUE(Progressed("Start_Level_1_challange"));
    EXPECT_TRUE(Progressed("Win_Level_1_challange"));
    // Started from the menu, whose flag still stands: the reload goes on with the main mode.
    EXPECT_TRUE(game.IsActive("GameArea"));
    EXPECT_FALSE(game.IsActive("ChallangeGameArea"));
}

TEST_F(ChallengePlay, AWinIsPaidAtTheNextLaunchWhenTheGameIsKilledOnTheWinScreen) {
    StartFromMenu(0, 200, 1000);
    WinBoard();
    ASSERT_TRUE(WaitFor("ChallangeWinScreen"));
    EXPECT_EQ(Gold(), 900);
    World::Reset(); // killed before the button was pressed
    ResetFlags();
    game.LoadScene(kGameArea);
    game.Frames(2);
    EXPECT_EQ(Gold(), 1200) << "paid once at launch";
    // A second launch shows that the waiting reward was used up by the first; were it still
    // stored, the balance would rise to 1500.
    World::Reset();
    game.LoadScene(kGameArea);
    game.Frames(2);
    EXPECT_EQ(Gold(), 1200);
}

TEST_F(ChallengePlay, TheDoubleRewardOfferCountsDownAndWithNoVideoTheWinPaysThreeHundred) {
    // Both ways of getting no video are played: pressing the refusal, and letting the countdown
    // run out with no reward reported. Each pass starts again from 1000 coins, so both end at 1000
    // - 100 + 300 = 1200.
    for (bool decline : {true, false}) {
        SCOPED_TRACE(decline);
        StartFromMenu(0, 200, 1000);
        // Must be set before the board is won, since the end of the game is where the offer is
        // made or passed over.
        Cgm().CanShowAds2xPopUp = true; // the remote switch, on
        WinBoard();
        ASSERT_TRUE(WaitFor("ChallangeAds2xPopup"));
        EXPECT_TRUE(Cgm().ShouldGiveAds2xReward);
        ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("ChallangeAds2xText") == "3"; }, 3));
        // At 3 the bar stands at three fifths, 3 / 5 = 0.6.
        EXPECT_FLOAT_EQ(Cgm().Ads2xFiller->fillAmount, 0.6f);
        if (decline) game.Click("BtnChallangeAds2xNoThanks");
        // The longer limit is for the pass without a refusal, where the rest of the countdown has
        // to run out first.
        ASSERT_TRUE(WaitFor("ChallangeWinScreen", 6));
        EXPECT_FALSE(game.IsActive("ChallangeAds2xPopup"));
        EXPECT_EQ(Cgm().TotalRewards, 300);
        game.RunUntil([&] { return game.TextOf("ChallangeWinSolvedCorrectText") == "300"; }, 2);
        game.Click("BtnChallangeWinNext");
        game.Frames(2);
        EXPECT_EQ(Gold(), 1200);
    }
}

TEST_F(ChallengePlay, TheDoubleRewardVideoWatchedToTheEndCountsUpSixHundred) {
    StartFromMenu(0, 200, 1000);
    Cgm().CanShowAds2xPopUp = true;
    WinBoard();
    ASSERT_TRUE(WaitFor("ChallangeAds2xPopup"));
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("ChallangeAds2xText") == "0"; }, 6));
    game.Seconds(0.8f); // the video has been asked for
    ASSERT_TRUE(TorvexMediation::CustomAdsScript::Instance);
    TorvexMediation::CustomAdsScript::Instance->RewardFunction("admob");
    ASSERT_TRUE(WaitFor("ChallangeWinScreen", 3));
    EXPECT_EQ(Cgm().TotalRewards, 600);
    // The step doubles along with the reward, so the count still takes 16 values, from 0 to 600 by
    // 40.
    EXPECT_EQ(Watch("ChallangeWinSolvedCorrectText", 2), Counting(0, 40, 600));
}

TEST_F(ChallengePlay, AClaimedMultiplierPaysItsMultipleOnceAndReloads) {
    StartFromMenu(0, 200, 1000);
    WinBoard();
    ASSERT_TRUE(WaitFor("ChallangeWinScreen"));
    game.RunUntil([&] { return game.TextOf("ChallangeWinSolvedCorrectText") == "300"; }, 2);
    // Fixes the multiplier at 3, which makes the payout predictable: 3 * 300 = 900.
    Cgm().rewardsScrollerScript->ShowValue(3);
    game.Click("BtnChallangeWinClaimNext");
    EXPECT_EQ(Gold(), 900) << "the video has not paid";
    EXPECT_TRUE(game.IsActive("ChallangeWinScreen"));
    ASSERT_TRUE(TorvexMediation::CustomAdsScript::Instance);
    TorvexMediation::CustomAdsScript::Instance->RewardFunction("admob"); // watched to the end
    Cgm().OnBtnWinClaim_Proceess();                                      // a late second payout
    game.Frames(2);
    // The 900 coins left after the fee plus one payout of 900. Had the second call paid as well,
    // the balance would be 2700.
    EXPECT_EQ(Gold(), 900 + 900);
    EXPECT_EQ(Level(), 200);
}

// The claim showed balance + reward as its total; the total text of a claimed multiplier is the
// multiplied reward alone (the scene reloads right after, so only the handler shows it).
TEST_F(ChallengePlay, AClaimedMultiplierShowsTheMultipliedRewardAloneAsItsTotal) {
    StartFromMenu(0, 200, 1000);
    WinBoard();
    ASSERT_TRUE(WaitFor("ChallangeWinScreen"));
    game.RunUntil([&] { return game.TextOf("ChallangeWinSolvedCorrectText") == "300"; }, 2);
    Cgm().rewardsScrollerScript->ShowValue(3);
    game.Click("BtnChallangeWinClaimNext");
    // No frame is run between this call and the reading of the text, because the reload would
    // replace the screen.
    Cgm().OnBtnWinClaim_Proceess(); // the video's reward, handed over
    EXPECT_EQ(game.TextOf("ChallangeWinTotalText"), "900");
    EXPECT_EQ(Gold(), 900 + 900);
}

TEST_F(ChallengePlay, RestartChargesItsCostAndLaysTheSameChallengeOutAfresh) {
    StartFromMenu(3, 200, 1000);
    // Challenge 3 costs 100 + 50 * 3 = 250.
    ASSERT_EQ(Gold(), 750);
    // Makes three links, leaving 9, so that the 12 found after the restart proves a new board and
    // not an untouched one.
    Draw(Chain(0));
    Pause();
    ASSERT_TRUE(game.IsActive("ChallangePauseScreen"));
    const int cost = Cgm().AllChallangeGameplayUiRefrences.PauseScreenRestartBtnValue;
    game.Click("ChallangePauseScreenRestartBtn");
    game.Frames(2);
    EXPECT_EQ(Gold(), 750 - cost) << "the restart costs its coins, the fee is not charged again";
    EXPECT_TRUE(game.IsActive("ChallangeGameArea"));
    EXPECT_EQ(ChallangeGameplayManager::ActiveLevelNumber, 4);
    EXPECT_EQ(Cgm().PairsLeftToMake, 12);
    EXPECT_EQ(game.TextOf("ChallangeLevelNumberText"), "LEVEL : 04");
}

TEST_F(ChallengePlay, RestartWithTooFewCoinsDoesNothing) {
    // The fee of 100 leaves 30 coins, too few for the restart.
    StartFromMenu(0, 200, 130); // 30 left after the fee
    Pause();
    EXPECT_FALSE(Cgm().AllChallangeGameplayUiRefrences.PauseScreenRestartBtn->interactable);
    // The button is disabled, so the handler is called directly: it has to check the coins itself
    // and leave the paused challenge as it was.
    Cgm().OnRestart(); // a press that arrives anyway
    game.Frames(2);
    EXPECT_EQ(Gold(), 30);
    EXPECT_TRUE(game.IsActive("ChallangePauseScreen"));
    EXPECT_NE(ChallangeGameplayManager::ActiveChallange, nullptr);
}

TEST_F(ChallengePlay, HomeAlwaysReturnsToTheMenu) {
    // The challenge is reached once from the menu and once from the list inside level 15. The fee
    // is 100 either way, so both passes end with 900 coins.
    for (bool inLevel : {false, true}) {
        SCOPED_TRACE(inLevel);
        if (inLevel) {
            Launch(15, 1000, true);
            OpenList(true);
            PressPlay(0, true);
            game.Frames(2);
        } else {
            StartFromMenu(0, 15, 1000);
        }
        ASSERT_TRUE(game.IsActive("ChallangeGameArea"));
        Log::Clear();
        Pause();
        game.Click("ChallangePauseScreenHomeBtn");
        game.Frames(2);
        EXPECT_TRUE(game.IsActive("MainMenuArea"));
        EXPECT_FALSE(game.IsActive("ChallangeGameArea"));
        EXPECT_FALSE(game.IsActive("GameArea"));
        EXPECT_EQ(ChallangeGameplayManager::ActiveChallange, nullptr);
        EXPECT_EQ(Gold(), 900);
        // The challenge's open start was closed as left, so the next level's start goes out.
        const int starts = Progressions("Start_Level_15_normal");
        game.Click("BtnPlayMode_Main");
        game.Frames(2);
        EXPECT_EQ(Progressions("Start_Level_15_normal"), starts + 1);
    }
}

} // namespace
