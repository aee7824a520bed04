#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/input.hpp"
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
    void Escape() {
        Input::QueueKey(KeyCode::Escape);
        game.Frames(1);
    }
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
    Application::ResetQuit();
    game.Click("BtnExitNo");
    Escape();
    Escape();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
}

TEST_F(ExitMenuTest, TheModeScenesGoHome) {
    game.Click("BtnHome");
    game.Frames(1);
    EXPECT_EQ(engine::World::Get().activeSceneIndex(), game::BuildIndex(game::SceneNames::GameArea));
    game.LoadScene(game::BuildIndex(game::SceneNames::ConnectGameArea));
    game.Frames(1);
    game.Click("BtnHome");
    game.Frames(1);
    EXPECT_EQ(engine::World::Get().activeSceneIndex(), game::BuildIndex(game::SceneNames::GameArea));
}

} // namespace
