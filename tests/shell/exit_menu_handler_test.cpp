/*
 * Checks the exit dialog opened by Escape and the ways home from the two mode scenes. Each test
 * works on a real loaded scene, sends keys or button clicks, lets frames pass and then looks at
 * active objects, the scene index or the quit request. The quit request and the flag to start play
 * are static and outlast a test's game, so tests that set them also clear them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/input.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/exit_menu_handler.hpp"
#include "shell/scene_names.hpp"
#include "support/test_game.hpp"

namespace {
using engine::Application;
using engine::Input;
using engine::KeyCode;
using game::ExitMenuHandler;

class ExitMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.LoadScene(game::BuildIndex(game::SceneNames::DragGameArea));
        game.Frames(2);
    }
    // The key is only queued, so a frame has to run before the handler can react to it.
    void Escape() {
        Input::QueueKey(KeyCode::Escape);
        game.Frames(1);
    }
    // Held by value: GoogleTest builds a new fixture for each test, so every test gets its own
    // game.
    testing_support::TestGame game;
};

TEST_F(ExitMenuTest, EscapeAsksBeforeQuittingAndStayKeepsTheGameRunning) {
    ASSERT_NE(ExitMenuHandler::Current(), nullptr);
    EXPECT_FALSE(game.IsActive("ExitDialog"));
    Escape();
    EXPECT_TRUE(game.IsActive("ExitDialog"));
    EXPECT_FALSE(Application::QuitRequested());
    game.Click("BtnExitNo");
    EXPECT_FALSE(game.IsActive("ExitDialog"));
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(ExitMenuTest, QuitOrASecondEscapeQuits) {
    Escape();
    game.Click("BtnExitYes");
    EXPECT_TRUE(Application::QuitRequested());
    // Without this the last check would pass on the request left by the Yes button.
    Application::ResetQuit();
    // Quitting is only a request here, so the game runs on. Closing the dialog makes the next
    // Escape open it afresh and the one after that quit.
    game.Click("BtnExitNo");
    Escape();
    Escape();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
}

// Home opened a main-mode level instead of the menu when the flag to start play was still set.
TEST_F(ExitMenuTest, TheModeScenesGoHomeToTheMenu) {
    for (auto scene : {game::SceneNames::DragGameArea, game::SceneNames::ConnectGameArea}) {
        for (const char* button : {"BtnHome", "BtnBackToMenu", "PauseScreenHomeBtn"}) {
            // Loaded again for every button, because the previous click left for the menu scene.
            game.LoadScene(game::BuildIndex(scene));
            game.Frames(1);
            // The two scenes do not have to offer all three buttons; a missing one is skipped.
            if (!game.TryObject(button)) continue;
            // Set just before the click to recreate the leftover flag; going home must end on the
            // menu in spite of it.
            game::GameplayManager::ShouldStartGameplay = true;
            // The drag scene's way home is on its pause screen.
            if (std::string(button) == "PauseScreenHomeBtn") {
                game.Click("PauseBtn");
                game.Frames(1);
            }
            game.Click(button);
            // Gives the scene change and the menu's own set-up time to complete.
            game.Frames(3);
            EXPECT_EQ(engine::World::Get().activeSceneIndex(), game::BuildIndex(game::SceneNames::GameArea)) << button;
            EXPECT_TRUE(game.IsActive("MainMenuArea")) << button;
            // This GameArea is the gameplay object inside the scene of the same name, so reaching
            // the scene does not settle it.
            EXPECT_FALSE(game.IsActive("GameArea")) << button;
        }
    }
    game::GameplayManager::ShouldStartGameplay = false;
}

} // namespace
