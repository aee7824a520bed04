#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "app/drag_level_trial.hpp"
#include "connect_scene_fixture.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "flash_check.hpp"
#include "main_mode_fixture.hpp"

namespace {
using accessibility::FlashCheck;
using engine::PlayerPrefs;

/// Records `seconds` of the game frame by frame, as a screen recording would, and counts the
/// flashes in it.
std::string Record(testing_support::TestGame& game, float seconds, bool& passes) {
    std::unique_ptr<FlashCheck> check;
    for (float t = 0; t < seconds; t += testing_support::TestGame::kFrame) {
        game.Frames(1);
        auto shot = game.Picture();
        if (!shot) {
            passes = false;
            return "no picture";
        }
        if (!check) check = std::make_unique<FlashCheck>(shot->w, shot->h, testing_support::TestGame::kFrame);
        check->AddFrame(static_cast<const std::uint8_t*>(shot->pixels), shot->pitch);
    }
    passes = check && check->Passes();
    return check ? check->Summary() : "nothing recorded";
}

class MainModeAnimations : public scenario::MainModeScene {};

// A level's start (the board flying in, the progress points' pulse), its win (the celebration,
// the count-up, the reward scroller) and the coins flying to the header when the win is paid.
TEST_F(MainModeAnimations, NoneFlashesMoreThanThreeTimesASecond) {
    bool passes = false;
    StartLevel(5);
    std::string s = Record(game, 2, passes);
    EXPECT_TRUE(passes) << "level start: " << s;
    WinBoard();
    s = Record(game, 5, passes);
    EXPECT_TRUE(passes) << "win: " << s;
    ASSERT_TRUE(WaitFor("BtnWinNext", 4));
    game.Click("BtnWinNext");
    s = Record(game, 3, passes);
    EXPECT_TRUE(passes) << "coin fly: " << s;
    StartLevel(6);
    LoseBoard();
    s = Record(game, 4, passes);
    EXPECT_TRUE(passes) << "lose: " << s;
}

class ConnectAnimations : public scenario::ConnectScene {};

TEST_F(ConnectAnimations, TheVictoryWaveDoesNotFlash) {
    Start(1);
    SolveByDrags();
    bool passes = false;
    const std::string s = Record(game, 4, passes);
    EXPECT_TRUE(passes) << "victory wave and win: " << s;
}

TEST(DragAnimations, TheGoalsConfettiAndTheWinDoNotFlash) {
    testing_support::TestGame game;
    PlayerPrefs::SetInt("IniSystemsValues", 1);
    PlayerPrefs::SetInt(game::DragGameManager::LevelString, 3);
    game.LoadScene(2);
    game.Frames(2);
    ASSERT_TRUE(app::RunDragLevelTrial(3, [&] { game.Frames(1); }, testing_support::TestGame::kFrame).won);
    bool passes = false;
    const std::string s = Record(game, 4, passes);
    EXPECT_TRUE(passes) << "drag win: " << s;
}

} // namespace
