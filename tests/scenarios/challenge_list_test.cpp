/*
 * Launches the game at a chosen main level and coin balance, opens a challenge list, presses its
 * cards and then reads coins, active screens, stored preferences and log lines. Launch builds the
 * cards, so preferences a test plants must be set before it or be followed by a reload. Some state
 * outlives a scene: the stored unlock keys, the catalogue held by ChallangeMissionDataManager and
 * the static fields of ChallangeGameplayManager. For that reason a test that swaps the catalogue
 * keeps a copy and puts it back as its last step. Card indices count from 0, while challenge
 * numbers and "#ChallangeString" keys count from 1.
 */
#include <gtest/gtest.h>

#include "challenge/challange_catalogue.hpp"
#include "challenge/challange_mission_data_manager.hpp"
#include "challenge_fixture.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "mediation/custom_ads_script.hpp"
#include "support/ads_test.hpp"
#include "support/error_rule.hpp"

using namespace engine;
using namespace game;

namespace {

class ChallengeList : public scenario::ChallengeScene {};

TEST_F(ChallengeList, MenuListShowsEveryChallengeWithRisingFeesAndUnlockLevels) {
    Launch(1, 10000);
    OpenList();
    EXPECT_TRUE(game.IsActive("ChallangeListScreen"));
    // Both size checks are ASSERTs, so a short or empty list ends the test here instead of letting
    // the loop pass after looking at few cards or none.
    ASSERT_EQ(Cards(), ChallangeMissionDataManager::instance->GetTotalNumberOfChallanges());
    ASSERT_GE(Cards(), 15);
    const char* info[] = {"FINISH 10 LEVELS TO UNLOCK", "FINISH 20 LEVELS TO UNLOCK", "FINISH 30 LEVELS TO UNLOCK"};
    for (int i = 0; i < Cards(); ++i) {
        SCOPED_TRACE(i);
        auto& c = Card(i);
        EXPECT_EQ(c.gameObject().name, "BtnChallange_" + std::to_string(i));
        EXPECT_EQ(c.mainLabel->text, "CHALLANGE " + std::to_string(i + 1));
        // The fee grows by 50 a card from 100: card 0 costs 100, card 2 costs 200 and card 14
        // costs 800.
        EXPECT_EQ(c.playNowCoinText->text, std::to_string(100 + 50 * i));
        if (i < 3) {
            EXPECT_EQ(c.infoLabel->text, info[i]);
        }
        EXPECT_FALSE(c.IsUnlocked) << "level 1 unlocks nothing";
        EXPECT_TRUE(c.LockedShowBase->activeSelf());
        EXPECT_FALSE(c.UnlockedShowBase->activeSelf());
    }
}

struct ProgressCase {
    // Main level given to Launch. Card i opens once the level is above 10 * (i + 1), so level 20
    // still opens one card and level 21 opens two.
    int level;
    int unlockedCount; // challenges 0..unlockedCount-1 playable without a video
};

class ChallengeProgressUnlock : public scenario::ChallengeScene, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ChallengeProgressUnlock, ChallengeIOpensOnceTheLevelPassesTenTimesIPlusOne) {
    Launch(GetParam().level, 10000);
    // Four cards are enough, since the largest unlockedCount among the cases is 4.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool open = i < GetParam().unlockedCount;
        EXPECT_EQ(Card(i).IsUnlocked, open);
        EXPECT_EQ(Card(i).UnlockedShowBase->activeSelf(), open);
        // The default of -1 tells a missing key from a stored 0, so this also proves that the key
        // was written.
        EXPECT_EQ(PlayerPrefs::GetInt(ChallangeGameplayManager::UnlockKey(i), -1), 0)
            << "the progress unlock is not stored";
    }
}

// 10 and 11, then 20 and 21, stand on either side of a threshold, and 41 opens all four cards that
// are looked at. The level becomes part of the test's name, so no two cases may share one.
INSTANTIATE_TEST_SUITE_P(Levels, ChallengeProgressUnlock,
                         ::testing::Values(ProgressCase{10, 0}, ProgressCase{11, 1}, ProgressCase{20, 1},
                                           ProgressCase{21, 2}, ProgressCase{41, 4}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(ChallengeList, AMissingKeyIsWrittenAsZeroAndAStoredOneKeepsTheChallengeOpen) {
    World::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("#ChallangeString1"));
    // Planted before Launch, which fills in the missing keys. Key 3 belongs to card 2 and key 4 to
    // card 3; at level 1 progress opens neither, so only the stored value can make a difference.
    PlayerPrefs::SetInt("#ChallangeString3", 1);
    PlayerPrefs::SetInt("#ChallangeString4", 0);
    Launch(1, 10000);
    EXPECT_EQ(PlayerPrefs::GetInt("#ChallangeString1", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("#ChallangeString15", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("#ChallangeString3", -1), 1) << "a stored unlock is never overwritten";
    EXPECT_TRUE(Card(2).IsUnlocked) << "a video unlock holds whatever the level";
    EXPECT_FALSE(Card(3).IsUnlocked);
}

TEST_F(ChallengeList, PlayWithTooFewCoinsDoesNothingAndTheFeeShowsRed) {
    // Level 11 opens card 0, and 60 coins fall short of its fee of 100, so the coins alone are
    // what stops the play.
    Launch(11, 60);
    OpenList();
    auto& first = Card(0);
    ASSERT_TRUE(first.IsUnlocked);
    EXPECT_EQ(first.playNowCoinText->color, first.playNowCoinText_Invalid);
    // The card gives under the finger and springs back on release.
    game.Press(first.myUnlockedBtn->gameObject().Path());
    EXPECT_EQ(first.MainObject->transform().localScale(), first.MinSize);
    game.Release(first.myUnlockedBtn->gameObject().Path());
    EXPECT_EQ(first.MainObject->transform().localScale(), first.MaxSize);
    PressPlay(0);
    EXPECT_EQ(Gold(), 60);
    EXPECT_FALSE(game.IsActive("ChallangeGameArea"));
    EXPECT_TRUE(game.IsActive("ChallangeListScreen"));
    EXPECT_EQ(ChallangeGameplayManager::ActiveChallange, nullptr);
}

TEST_F(ChallengeList, PlayFromTheMenuChargesTheFeeAndStartsTheBoardInTheSameScene) {
    Launch(11, 1000);
    OpenList();
    EXPECT_EQ(Card(0).playNowCoinText->color, Card(0).playNowCoinText_Valid);
    auto* sceneObject = &Cgm();
    PressPlay(0);
    EXPECT_EQ(Gold(), 900);
    EXPECT_EQ(game.TextOf("HeaderCashText"), "900");
    EXPECT_EQ(&Cgm(), sceneObject) << "no reload";
    EXPECT_TRUE(game.IsActive("ChallangeGameArea"));
    EXPECT_FALSE(game.IsActive("MainMenuArea"));
    EXPECT_TRUE(Cgm().GameInProgress);
    EXPECT_EQ(ChallangeGameplayManager::ActiveLevelNumber, 1);
    EXPECT_EQ(game.TextOf("ChallangeLevelNumberText"), "LEVEL : 01");
    // The main level stays at 11 while the challenge shows number 1: the two are counted apart.
    EXPECT_EQ(Level(), 11);
}

TEST_F(ChallengeList, ALockedChallengeStaysLockedWhenTheVideoPaysNothing) {
    Launch(1, 10000);
    OpenList();
    Log::Clear();
    // No reward is reported after this press, so asking for the video must not open the card or
    // change its key.
    PressUnlock(4);
    EXPECT_EQ(TorvexMediation::CustomAdsScript::Instance->EventTextToSend, "Challange Reward")
        << "the unlock asks for its video";
    EXPECT_FALSE(Card(4).IsUnlocked);
    EXPECT_EQ(PlayerPrefs::GetInt("#ChallangeString5"), 0);

    // Watched to the end this time: the network reports the reward.
    PressUnlock(4);
    ASSERT_TRUE(TorvexMediation::CustomAdsScript::Instance);
    // The call names no card. The one to open is known only from the PressUnlock(4) before it, so
    // the two must stay in this order.
    TorvexMediation::CustomAdsScript::Instance->RewardFunction("admob");
    game.Frames(2);
    EXPECT_TRUE(Card(4).IsUnlocked);
    EXPECT_TRUE(Card(4).UnlockedShowBase->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("#ChallangeString5"), 1);
    // The reload builds the cards anew. At level 1 progress would not open card 4, which needs
    // level 51, so an open card can only come from the stored key.
    Reload();
    EXPECT_TRUE(Card(4).IsUnlocked) << "the video unlock is stored";
}

TEST_F(ChallengeList, TheUnlockVideoOpensTheChallengeOnlyWhenWatchedToTheEnd) {
    Launch(1, 10000);
    ASSERT_TRUE(testing_support::ads::Start(game));
    OpenList();
    PressUnlock(2);
    ASSERT_TRUE(game.RunUntil([] { return testing_support::ads::Showing(); }, 2));
    ASSERT_TRUE(testing_support::ads::CloseEarly(game));
    game.Frames(2);
    EXPECT_FALSE(Card(2).IsUnlocked) << "a video closed early pays nothing";
    EXPECT_EQ(PlayerPrefs::GetInt("#ChallangeString3"), 0);

    // The closed video has to be gone before the next press, or the wait for Showing() below could
    // be met by the first video instead of the second.
    ASSERT_TRUE(game.RunUntil([] { return !testing_support::ads::Showing(); }, 5));
    game.Seconds(2); // the next video loads
    PressUnlock(2);
    ASSERT_TRUE(game.RunUntil([] { return testing_support::ads::Showing(); }, 2));
    ASSERT_TRUE(testing_support::ads::Watch(game));
    game.Frames(2);
    EXPECT_TRUE(Card(2).IsUnlocked);
    EXPECT_TRUE(Card(2).UnlockedShowBase->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("#ChallangeString3"), 1);
}

TEST_F(ChallengeList, TheLastChallengesAreReachedByScrollingTheList) {
    // The level and the coins are high enough that neither stands in the way: with 15 challenges
    // the last one needs level 151 and costs 800.
    Launch(500, 100000);
    OpenList();
    const int last = Cards() - 1;
    const Vector2 viewport = game.CentreOf(List(false)->transform().parent()->gameObject().Path());
    // Here y grows upwards, so a card further down the list has the smaller y.
    EXPECT_LT(game.CentreOf(Card(last).gameObject().Path()).y, viewport.y - 700) << "below the fold at first";
    PressPlay(last);
    EXPECT_TRUE(game.IsActive("ChallangeGameArea"));
    EXPECT_EQ(ChallangeGameplayManager::ActiveLevelNumber, last + 1);
    EXPECT_EQ(Gold(), 100000 - (100 + 50 * last));
}

TEST_F(ChallengeList, AScrollingDragPressesNothing) {
    Launch(500, 10000);
    OpenList();
    // The drag starts right on the play button of an open card that the balance can pay for, so a
    // drag taken for a click would show as 100 coins lost and a started board. Five moves of 40
    // end at the release point, 200 above the start.
    const Vector2 p = game.CentreOf(Card(0).myUnlockedBtn->gameObject().Path());
    game.PressAt(p);
    for (int k = 1; k <= 5; ++k) game.MoveTo(p + Vector2{0, 40.0f * float(k)});
    game.ReleaseAt(p + Vector2{0, 200});
    game.Frames(2);
    EXPECT_EQ(Gold(), 10000);
    EXPECT_FALSE(game.IsActive("ChallangeGameArea"));
}

TEST_F(ChallengeList, TheInLevelListStartsAChallengeThroughTheReloadAndReportsLeavingTheLevel) {
    Launch(15, 1000, /*inLevel=*/true);
    ASSERT_TRUE(game.IsActive("GameArea"));
    ASSERT_EQ(Cards(true), Cards(false)) << "both lists hold every challenge";
    OpenList(true);
    EXPECT_TRUE(game.IsActive("InGameChallangeListScreen"));
    Log::Clear();
    // Kept for comparing addresses only. The press leads to a reload, so the object must not be
    // used through this pointer afterwards.
    auto* before = &Cgm();
    PressPlay(0, true);
    game.Frames(2);
    // The level's open start is closed as left, so the challenge's own start goes out.
    EXPECT_TRUE(Progressed("Start_Level_15_normal"));
    EXPECT_TRUE(Progressed("Start_Level_1_challange"));
    EXPECT_NE(&Cgm(), before) << "the scene was reloaded";
    EXPECT_TRUE(game.IsActive("ChallangeGameArea"));
    EXPECT_FALSE(game.IsActive("GameArea"));
    EXPECT_FALSE(game.IsActive("MainMenuArea"));
    // The flag is static and so survives the reload it was raised for; it has to be down again
    // afterwards, or a later load would still find it set.
    EXPECT_FALSE(ChallangeGameplayManager::ShouldStartGameplay) << "the flag is used up";
    EXPECT_EQ(ChallangeGameplayManager::ActiveLevelNumber, 1);
    EXPECT_EQ(Gold(), 900);
    EXPECT_EQ(Level(), 15);
}

TEST_F(ChallengeList, WithNoChallengesNoButtonIsMade) {
    Launch(1, 100);
    // Plain auto takes a copy, which is still whole after Use has replaced the list and can be
    // handed back at the end.
    auto keep = ChallangeMissionDataManager::instance->AllChallanges;
    ChallangeMissionDataManager::instance->Use({});
    Reload();
    EXPECT_EQ(Cards(), 0);
    ChallangeMissionDataManager::instance->Use(keep);
}

// Start-up grew faster than the catalogue (one synced store write a button); the lists are now
// made with the missing unlock keys written together. Whatever the length, both lists hold every
// challenge in order with its own fee and unlock, a stored unlock is kept and the others are 0.
TEST_F(ChallengeList, ALongCatalogueGetsEveryButtonInOrderInBothListsAndEveryMissingKeyWritten) {
    Launch(1, 10000);
    auto keep = ChallangeMissionDataManager::instance->AllChallanges;
    ChallangeList longer;
    // Goes round the catalogue until there are 600 entries; with 15 challenges, entry 15 is
    // challenge 0 again. Repeats do no harm, as name, fee, unlock level and key all follow the
    // position. The catalogue must not be empty, or the remainder would divide by zero.
    for (size_t i = 0; longer.size() < 600; ++i) longer.push_back(keep[i % keep.size()]);
    ChallangeMissionDataManager::instance->Use(longer);
    // Launch has already written keys for the shorter catalogue, so they are removed to make all
    // 600 missing before one is stored as 1.
    for (int i = 0; i < 600; ++i) PlayerPrefs::DeleteKey(ChallangeGameplayManager::UnlockKey(i));
    PlayerPrefs::SetInt(ChallangeGameplayManager::UnlockKey(299), 1);
    game::GameplayManager::ShouldStartGameplay = true; // a level at once: the level screen's list too
    game.LoadScene(kGameArea);
    game.Frames(2);

    for (bool inGame : {false, true}) {
        SCOPED_TRACE(inGame ? "level screen's list" : "menu's list");
        ASSERT_EQ(Cards(inGame), 600);
        for (int i = 0; i < 600; ++i) {
            auto& c = Card(i, inGame);
            ASSERT_EQ(c.myBtnId, i);
            ASSERT_EQ(c.gameObject().name, "BtnChallange_" + std::to_string(i));
            ASSERT_EQ(c.playNowCoinText->text, std::to_string(100 + 50 * i));
            // Card 299 would need a level above 3000 and the level is 1, so its stored key is the
            // only thing that can open it.
            ASSERT_EQ(c.myUnlockLevelValue, 10 * (i + 1));
            ASSERT_EQ(c.IsUnlocked, i == 299) << i;
        }
    }
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(PlayerPrefs::GetInt(ChallangeGameplayManager::UnlockKey(i), -1), i == 299 ? 1 : 0) << i;
    ChallangeMissionDataManager::instance->Use(keep);
}

TEST_F(ChallengeList, ABrokenChallengeIsNamedShownAsBrokenAndCannotBeStartedWhileTheOthersPlay) {
    Launch(500, 10000);
    const nlohmann::json pictures = {{"a", "🌱"}, {"b", "🌿"}, {"c", "🌳"},    {"d", "🍎"},    {"e", "🥚"}, {"f", "🐣"},
                                     {"g", "🐥"}, {"h", "🐔"}, {"i", "🥉"}, {"j", "🥈"}, {"k", "🥇"}, {"l", "🏆"},
                                     {"m", "🌑"}, {"n", "🌓"}, {"o", "🌕"},    {"p", "🌗"}};
    // Each column lists one picture per chain, in chain order, so a chain is read across the
    // columns: a, b, c, d is the first and e, f, g, h the second.
    nlohmann::json good = {{"name", "Good"},
                           {"Is4Type", true},
                           {"LeftSide", {"a", "e", "i", "m"}},
                           {"LeftMidSide", {"b", "f", "j", "n"}},
                           {"MidSide", {"c", "g", "k", "o"}},
                           {"RightMidSide", {"d", "h", "l", "p"}}};
    nlohmann::json shortColumn = good;
    shortColumn["name"] = "Short";
    shortColumn["MidSide"] = {"c", "g", "k"};
    nlohmann::json missingPicture = good;
    missingPicture["name"] = "Lost";
    missingPicture["LeftSide"][2] = "zebra";
    Log::Clear();
    // Set up before the catalogue is built, so that the two errors about to be logged, one for
    // each bad challenge, are expected ones.
    testing_support::ExpectedError broken("it cannot be played", 2);
    auto keep = ChallangeMissionDataManager::instance->AllChallanges;
    ChallangeMissionDataManager::instance->Use(
        ChallangeCatalogue::FromJson(pictures, {{"AllChallanges", {good, shortColumn, missingPicture}}},
                                     "fixture/pictures.json", "fixture/challenges.json"));
    EXPECT_EQ(Log::Count("cannot be played"), 2);
    // The messages number challenges from 1, so "challenge 2" is card 1, but they number places in
    // a column from 0, so LeftSide[2] is the third name.
    EXPECT_TRUE(Log::Contains(
        "challenge 2 (\"Short\") field MidSide: expected 4 picture names for a 4-chain challenge, found 3"));
    EXPECT_TRUE(Log::Contains("challenge 3 (\"Lost\") field LeftSide[2]: picture \"zebra\" is not defined"));
    Reload();
    // A broken challenge keeps its card, so the positions of the others, and with them fees and
    // keys, do not shift.
    ASSERT_EQ(Cards(), 3);
    OpenList();
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Card(i).IsBroken);
        EXPECT_TRUE(Card(i).brokenLabel->gameObject().activeInHierarchy());
        EXPECT_FALSE(Card(i).UnlockedShowBase->activeSelf());
        // The handler is called directly because the side of the card with the play button is
        // hidden. Level and coins would both allow the play, so only the broken state can refuse
        // it.
        Card(i).OnPlayChallangeBtnClicked();
        EXPECT_EQ(Gold(), 10000) << "a broken challenge is never charged";
        EXPECT_FALSE(game.IsActive("ChallangeGameArea"));
    }
    PressPlay(0);
    EXPECT_TRUE(game.IsActive("ChallangeGameArea"));
    EXPECT_EQ(Gold(), 9900);
    ChallangeMissionDataManager::instance->Use(keep);
}

} // namespace
