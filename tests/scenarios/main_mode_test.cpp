/*
 * Plays the main mode from stored preferences to the end screens: first run, linking, winning,
 * losing, timed levels, skipping, pausing, and the choice of level record and background colour.
 * Most tests launch straight into a level through StartLevel, move with Link or Tap, and then
 * check three places against each other: the controller's state, the texts on screen and the
 * stored preferences. Each StartLevel resets the world and loads the scene again, so references to
 * buttons or managers taken before it must be fetched anew. Haptic counts and preferences are
 * reached through static calls, so tests compare counts before and after and write the balances
 * they depend on.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/null/null_audio_backend.hpp"
#include "engine/core/log.hpp"
#include "platform/haptics.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/input.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/mission_data_manager.hpp"
#include "main_mode_fixture.hpp"
#include "support/test_game.hpp"

using namespace engine;
using namespace game;

namespace {

constexpr int kGameArea = 1;

// StartLevel here hides the fixture's version of the same name, so a level in these tests begins
// with no hints and no auto-solvers unless a hint count is passed, as the level 3 test does before
// it presses the hint button.
class MainMode : public scenario::MainModeScene {
protected:
    /// A returning player on `level` with `gold` coins and `hints` hints (no auto-solvers).
    void StartLevel(int level, int gold = 10000, int hints = 0) { MainModeScene::StartLevel(level, gold, hints, 0); }
    /// A quick tap (shorter than the board's hold).
    void Tap(EmojiButtonData& b) {
        game.Click(b.gameObject().Path());
        game.Frames(1);
    }
};

// Loads the scene directly because StartLevel would write IniSystemsValues and the balances
// itself, leaving nothing for the game to seed. SetUp has cleared ShouldStartGameplay, which is
// why the menu comes up first.
TEST_F(MainMode, FirstRunSeedsCoinsHelpsAndLevelOne) {
    game.LoadScene(kGameArea);
    game.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("IniSystemsValues"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 10000);
    EXPECT_EQ(PlayerPrefs::GetInt("Hint_"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("AutoSolver_"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), 1);
    EXPECT_TRUE(game.IsActive("MainMenuArea"));
    EXPECT_FALSE(game.IsActive("GameArea"));
    EXPECT_TRUE(GameplayManager::ShouldStartGameplay) << "the menu arms the next reload to start a level";
    game.Click("BtnPlayMode_Main");
    EXPECT_TRUE(game.IsActive("GameArea"));
    EXPECT_TRUE(Gm().GameInProgress);
    EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 01");
}

TEST_F(MainMode, EachLinkSoundsAndVibratesRightOrWrongAtOnce) {
    StartLevel(7);
    auto& sound = Audio::UseNull();
    // The counts run on from earlier plays, so only the difference from these starting values is
    // checked. A right link plays the Warning pattern and a wrong one Selection.
    const int right0 = platform::Haptics::PlayedCount(platform::HapticPattern::Warning);
    const int wrong0 = platform::Haptics::PlayedCount(platform::HapticPattern::Selection);
    Link(Left(0), Right(PartnerRow(0)));
    // One of several clips may be played for a link, so the counts are added up and must come to
    // exactly one.
    EXPECT_EQ(sound.CountPlays("CorrectPairedSound1") + sound.CountPlays("CorrectPairedSound2") +
                  sound.CountPlays("CorrectPairedSound3"), 1);
    EXPECT_EQ(platform::Haptics::PlayedCount(platform::HapticPattern::Warning), right0 + 1);
    // The partner of row 2 is still free, so this link breaks no other. Two of the four pairs are
    // left after it, so the board check has not run yet.
    Link(Left(1), Right(PartnerRow(2)));
    EXPECT_EQ(sound.CountPlays("WrongPairedSound1") + sound.CountPlays("WrongPairedSound2"), 1);
    EXPECT_EQ(platform::Haptics::PlayedCount(platform::HapticPattern::Selection), wrong0 + 1);
    EXPECT_FALSE(Left(1).IsWrong) << "a wrong link turns red only at the board check";
}

// The controller's own link sound (matches and arrows) played its clip without the vibration.
TEST_F(MainMode, TheControllersPairingSoundAlsoVibratesRightOrWrong) {
    StartLevel(7);
    for (bool right : {true, false}) {
        const auto pattern = right ? platform::HapticPattern::Warning : platform::HapticPattern::Selection;
        const int before = platform::Haptics::PlayedCount(pattern);
        Gm().GenratePairingSound(right);
        EXPECT_EQ(platform::Haptics::PlayedCount(pattern), before + 1) << (right ? "right" : "wrong");
    }
}

// Every tenth level was timed after a reload but not when started from the menu's PLAY.
TEST_F(MainMode, ATenthLevelIsTimedHoweverItStartsAndEachTickBeats) {
    StartLevel(10);
    EXPECT_TRUE(game.IsActive("TimerBase")) << "started straight away";

    // StartLevel left the flag set, and it must be cleared for the menu to open. The level is not
    // written again: the stored 10 has to outlive the world reset for the second start to be a
    // timed one.
    engine::World::Reset();
    game::GameplayManager::ShouldStartGameplay = false;
    game.LoadScene(kGameArea);
    game.Frames(2);
    ASSERT_TRUE(game.IsActive("MainMenuArea"));
    game.Click("BtnPlayMode_Main");
    game.Frames(2);
    ASSERT_TRUE(game.IsActive("GameArea"));
    EXPECT_TRUE(game.IsActive("TimerBase")) << "started from the menu";
    auto* tick = game.Object("TimerBase").GetComponent<engine::Animation>();
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->IsPlaying("TimerTick"));
    // The beat is shorter than a tick: it has ended 0.6 seconds in. After another 0.6, about 1.2
    // seconds in all, one second has been counted, the text has gone from 100 to 99 and the second
    // beat is still under way.
    game.Seconds(0.6f);
    EXPECT_FALSE(tick->isPlaying());
    game.Seconds(0.6f);
    EXPECT_EQ(game.TextOf("TimerText"), "99");
    EXPECT_TRUE(tick->IsPlaying("TimerTick")) << "the next tick beats again";

    StartLevel(11);
    EXPECT_FALSE(game.IsActive("TimerBase"));
}

TEST_F(MainMode, AWonLevelAdvancesTheStoredLevelAndNextPlaysIt) {
    StartLevel(3, 10000, 1);
    const int n = Rows();
    ASSERT_GE(n, 2);
    game.Click("HintBtn"); // level 3 introduces the hint over the board
    for (int r = 0; r < n; ++r) {
        // Checked before each link: with three pairs the count reads 3, 2, 1 and reaches 0 only
        // after the loop.
        EXPECT_EQ(Gm().PairsLeftToMake, n - r);
        Link(Left(r), Right(PartnerRow(r)));
    }
    EXPECT_EQ(Gm().PairsLeftToMake, 0);
    EXPECT_FALSE(Gm().GameInProgress);
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), 4) << "a won level counts at once";
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("WinScreen"); }, 4));
    EXPECT_EQ(game.TextOf("WinScreenLevelNumberText"), "LEVEL 03");
    // Gives the number on the win screen time to reach its final value.
    game.Seconds(2);
    EXPECT_EQ(game.TextOf("WinSolvedCorrectText"), "100");
    game.Click("BtnRateUsScreenLater"); // level 3 asks for a rating over the win screen
    game.Click("BtnWinNext");
    game.Frames(2);
    // 10000 at the start plus 100 for the win. The balance is read after the next level has
    // loaded, so the reward must have been stored.
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 10100);
    EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 04");
    EXPECT_TRUE(Gm().GameInProgress);
}

TEST_F(MainMode, AWrongBoardLosesAndMarksOnlyTheWrongLinksButtons) {
    StartLevel(7); // four pairs
    const int n = Rows();
    ASSERT_GE(n, 3);
    // Swap the partners of the first two left emoji; link the rest right.
    Link(Left(0), Right(PartnerRow(1)));
    Link(Left(1), Right(PartnerRow(0)));
    for (int r = 2; r < n; ++r) Link(Left(r), Right(PartnerRow(r)));
    EXPECT_FALSE(Gm().GameInProgress);
    // Gathers both ends of every link, so the two swapped links must give exactly four buttons of
    // the eight, and the rightly linked rows none.
    std::set<EmojiButtonData*> wrong;
    for (int r = 0; r < n; ++r)
        for (EmojiButtonData* b : {&Left(r), &Right(r)})
            if (b->IsWrong) wrong.insert(b);
    std::set<EmojiButtonData*> expected{&Left(0), &Right(PartnerRow(1)), &Left(1), &Right(PartnerRow(0))};
    EXPECT_EQ(wrong, expected);
    // The wrong flags are already set when the last link returns; the colours are read a frame
    // later, once the buttons have been updated.
    game.Frames(1);
    EXPECT_EQ(Left(0).myBaseImage->color, TouchInputManager::instance->EmojiButtonWrongConnectedColor);
    EXPECT_EQ(Left(2).myBaseImage->color, TouchInputManager::instance->EmojiButtonPairedColor);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("LoseScreen"); }, 4));
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), 7);
    game.Seconds(1);
    game.Click("BtnLoseNext");
    game.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 10000) << "a replay pays nothing";
    EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 07");
}

TEST_F(MainMode, BreakingAndRedrawingLinksKeepsTheCountConsistent) {
    StartLevel(7);
    const int n = Rows();
    // Counts the left column only, so each link counts once. The tests hold the controller's
    // counter against this count of the board itself: after the two links below only one stands,
    // so with four rows three are left to make.
    auto links = [&] {
        int k = 0;
        for (int r = 0; r < n; ++r) k += Left(r).IsPaired ? 1 : 0;
        return k;
    };
    Link(Left(0), Right(PartnerRow(0)));
    Link(Left(1), Right(PartnerRow(0))); // takes the partner of row 0: that link breaks first
    EXPECT_FALSE(Left(0).IsPaired);
    EXPECT_EQ(Gm().PairsLeftToMake, n - links());
    EXPECT_EQ(links(), 1);
    // Pressing a linked button breaks its link and puts it in hand.
    game.PressAt(game.CentreOf(Left(1).gameObject().Path()));
    // Checked while the finger is still down: the press alone breaks the link, bringing the count
    // back to n before any release.
    EXPECT_FALSE(Left(1).IsPaired);
    EXPECT_TRUE(Left(1).IsSelected);
    EXPECT_EQ(Gm().PairsLeftToMake, n);
    game.ReleaseAt(game.CentreOf(Left(1).gameObject().Path()));
    // Tap-tap: the quick release kept it in hand, a tap on the other column links.
    Tap(Right(PartnerRow(1)));
    EXPECT_TRUE(Left(1).IsPaired);
    EXPECT_EQ(Left(1).IsPairedTo.get(), &Right(PartnerRow(1)));
    EXPECT_EQ(Gm().PairsLeftToMake, n - 1);
    EXPECT_TRUE(Gm().GameInProgress);
    EXPECT_FALSE(TouchInputManager::instance->HasSelectedEmojiButton) << "the release after a link empties the hand";
}

TEST_F(MainMode, APressInTheSameColumnDoesNothingAndTheLineFollowsTheFinger) {
    StartLevel(7);
    game.PressAt(game.CentreOf(Left(0).gameObject().Path()));
    game.MoveTo({540, 700});
    auto* line = Left(0).myLineRenderer.get();
    ASSERT_TRUE(line && line->gameObject().activeInHierarchy());
    // Point 1 is the free end of the line, stored in the line's local space, so it is transformed
    // before it is compared with the pointer at (540, 700).
    Vector3 end = line->transform().TransformPoint(line->GetPosition(1));
    EXPECT_NEAR(end.x, 540, 1);
    EXPECT_NEAR(end.y, 700, 1);
    EXPECT_EQ(line->startColor, TouchInputManager::instance->EmojiButtonSelectedColor);
    // The finger is still down and now over another emoji of the same column, which must neither
    // link nor change the count.
    game.MoveTo(game.CentreOf(Left(2).gameObject().Path()));
    EXPECT_FALSE(Left(2).IsPaired);
    EXPECT_EQ(Gm().PairsLeftToMake, Rows());
}

// Nine and ten lie on either side of the point where the leading zero goes. The header and the win
// screen use different formats, and the win screen's text is already filled in when the level
// starts.
TEST_F(MainMode, HeaderTextsOfLevelsNineAndTen) {
    StartLevel(9);
    EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 09");
    EXPECT_EQ(game.TextOf("WinScreenLevelNumberText"), "LEVEL 09");
    StartLevel(10);
    EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 10");
    EXPECT_EQ(game.TextOf("WinScreenLevelNumberText"), "LEVEL 10");
    EXPECT_TRUE(game.IsActive("TimerBase")) << "every tenth level races the clock";
    EXPECT_EQ(game.TextOf("TimerText"), "100");
}

TEST_F(MainMode, TheSkipControlAppearsFromLevelFourWithTheFaceTheBalanceAllows) {
    StartLevel(3);
    EXPECT_FALSE(game.IsActive("BtnInGameSkip"));
    // 299 and 300 are the two sides of the skip price: one coin short shows the advert face, the
    // exact price shows the coin face. Paying it leaves 0 and moves on to level 5.
    StartLevel(4, 299);
    EXPECT_TRUE(game.IsActive("BtnInGameSkip"));
    EXPECT_TRUE(game.IsActive("BtnInGameSkip_AdsBase"));
    EXPECT_FALSE(game.IsActive("BtnInGameSkip_CoinBase"));
    StartLevel(4, 300);
    EXPECT_TRUE(game.IsActive("BtnInGameSkip_CoinBase"));
    game.Click("BtnInGameSkip");
    game.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 0);
    EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 05");
}

TEST_F(MainMode, PauseHomeAndRestart) {
    StartLevel(5, 60);
    game.Click("PauseBtn");
    EXPECT_TRUE(game.IsActive("PauseScreen"));
    game.Click("PauseScreenResumeBtn");
    EXPECT_FALSE(game.IsActive("PauseScreen"));
    game.Click("PauseBtn");
    game.Click("PauseScreenRestartBtn"); // costs 50 of the 60
    game.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 10);
    EXPECT_TRUE(Gm().GameInProgress);
    game.Click("PauseBtn");
    game.Click("PauseScreenRestartBtn"); // 10 is not enough: nothing happens
    game.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 10);
    EXPECT_TRUE(game.IsActive("PauseScreen"));
    // The refused restart has left the pause screen open, and this press relies on that. Going
    // home keeps the level, so the menu still shows 5.
    game.Click("PauseScreenHomeBtn");
    game.Frames(2);
    EXPECT_TRUE(game.IsActive("MainMenuArea"));
    EXPECT_EQ(game.TextOf("MenuLevelText"), "Level 5");
}

namespace {
// The picture sets a record names, whatever its style, to tell records apart.
std::string SetNames(const MissionDataSetInfo& m) {
    std::string out;
    for (auto& s : m.EmojiSetsToUse) out += s.name + " ";
    for (auto& s : m.EmojiMatchSetToUse) out += s.name + " ";
    for (auto& s : m.Emoji3ConnectSetToUse) out += s.name + " ";
    for (auto& row : m.EmojiArrowOpenSetToUse.ColumnData)
        for (auto d : row.RowData) out += std::to_string(int(d));
    return out;
}
} // namespace

TEST_F(MainMode, RepeatingLevelsFollowTheAuthoredOnesForEver) {
    StartLevel(1);
    auto& cat = *MissionDataManager::instance;
    const int L = int(cat.AllMissionsSet.size()), R = int(cat.AllRepatingMissionsSet.size());
    // Covers the last authored level, the first repeating one, both sides of one full round past
    // them, and a level far beyond. With L = 50 and R = 20, say, level 50 takes authored record
    // 49, level 51 takes repeating record 51 % 20 = 11 and level 70 takes record 10. The repeating
    // list is therefore not necessarily entered at its first record.
    for (int level : {L, L + 1, L + R - 1, L + R, 10 * L + 3}) {
        // The level is stored first, because the catalogue's own SetCurrentLevel takes no argument
        // and picks the record for the stored level.
        GameDataHandler::instance->SetCurrentLevel(level);
        cat.SetCurrentLevel();
        if (level <= L) {
            EXPECT_FALSE(cat.IsRepeatingMission);
            EXPECT_EQ(cat.CurrentMissionIs, level - 1);
        } else {
            EXPECT_TRUE(cat.IsRepeatingMission) << level;
            EXPECT_EQ(cat.CurrentMissionIs, level % R) << level;
            const auto& expected = cat.AllRepatingMissionsSet[size_t(level % R)].LevelData;
            EXPECT_EQ(cat.CurrentMissionSet.myMissionType, expected.myMissionType) << level;
            EXPECT_EQ(SetNames(cat.CurrentMissionSet), SetNames(expected)) << level;
        }
    }
}

TEST_F(MainMode, BackgroundColoursChangeInBlocksOfFive) {
    StartLevel(1);
    auto& cat = *MissionDataManager::instance;
    auto colourOf = [&](int level) {
        GameDataHandler::instance->SetCurrentLevel(level);
        cat.SetAndGetCurrentBackgroundColor();
        return cat.CurrentCurrentBackgroundColorIs;
    };
    // The first block is levels 1 to 5 and the second only 6 to 9; the third runs from 10 to 14.
    // That matches level / 5 in whole numbers except at level 5, which gives 0 and not 1.
    EXPECT_EQ(colourOf(1), 0);
    EXPECT_EQ(colourOf(5), 0);
    EXPECT_EQ(colourOf(6), 1);
    EXPECT_EQ(colourOf(9), 1);
    EXPECT_EQ(colourOf(10), 2);
    EXPECT_EQ(colourOf(14), 2);
    EXPECT_EQ(colourOf(15), 3);
    // With two colours left, level 10 would want index 2, which wraps to 0.
    cat.AllBackgroundColors.resize(2);
    EXPECT_EQ(colourOf(10), 0) << "past the list the colours wrap";
    // The relaunch builds a new catalogue with its full colour list, so the check reads
    // MissionDataManager::instance again and does not use cat, which refers to the one from
    // before.
    StartLevel(6);
    EXPECT_EQ(Gm().MainCamera->backgroundColor, MissionDataManager::instance->AllBackgroundColors[1])
        << "the camera takes the level's colour";
}

TEST_F(MainMode, AStoredLevelBelowOneIsPlayedAsLevelOne) {
    for (int bad : {0, -4}) {
        // Clearing the log in each round keeps the message for 0 from passing as the one for -4.
        // StartLevel stores the bad number, so finding 1 afterwards shows that the game has
        // corrected the preference as well as the board.
        Log::Clear();
        StartLevel(bad);
        EXPECT_TRUE(Log::Contains("has no level record; playing level 1")) << bad;
        EXPECT_EQ(PlayerPrefs::GetInt("_Level"), 1);
        EXPECT_EQ(game.TextOf("LevelNumberText"), "LEVEL : 01");
        EXPECT_TRUE(Gm().GameInProgress);
    }
}

} // namespace
