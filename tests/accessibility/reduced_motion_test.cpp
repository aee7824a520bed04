#include <gtest/gtest.h>

#include "engine/anim/particle_burst.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "main_mode_fixture.hpp"
#include "shell/motion_settings.hpp"

namespace {
using engine::PlayerPrefs;

class ReducedMotion : public scenario::MainModeScene {
protected:
    void TearDown() override {
        game::MotionSettings::SetReduced(false);
        MainModeScene::TearDown();
    }
    void OpenSettings() {
        engine::World::Reset();
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(kGameArea);
        game.Seconds(1);
        ASSERT_TRUE(game.IsActive("BtnSettings"));
        game.Click("BtnSettings");
        game.Seconds(1);
        ASSERT_TRUE(game.IsActive("SettingsScreen"));
    }
    int BurstPieces() {
        auto& go = engine::GameObject::Create("Burst");
        auto& burst = go.AddComponent<engine::ParticleBurst>();
        burst.count = 80;
        burst.playOnEnable = false;
        burst.Play();
        return int(burst.particles().size());
    }
};

// Off unless the player turns it on; the switch is stored as the other switches are, kept
// across a launch, and a burst throws fewer pieces while it is on.
TEST_F(ReducedMotion, IsOffByDefaultStoredBySettingsAndThinsTheConfetti) {
    OpenSettings();
    EXPECT_FALSE(game::MotionSettings::Reduced());
    EXPECT_TRUE(game.IsActive("MotionBtnOn")) << "the switch shows off";
    EXPECT_EQ(BurstPieces(), 80);

    game.Click("MotionBtnOn");
    game.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(game::MotionSettings::kKey, -1), 1);
    EXPECT_TRUE(game.IsActive("MotionBtnOff"));
    EXPECT_EQ(BurstPieces(), 20);

    OpenSettings();
    EXPECT_TRUE(game.IsActive("MotionBtnOff")) << "kept across a launch";
    game.Click("MotionBtnOff");
    game.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(game::MotionSettings::kKey, -1), 0);
    EXPECT_EQ(BurstPieces(), 80);
}

} // namespace
