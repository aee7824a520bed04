/*
 * Presses the switches of the settings popup and checks that each press is stored and also reaches
 * the running mixer, palette or haptics. A switch shows the button for what a press would do next:
 * the Off button while the feature is on, the On button while it is off. SetUp builds the app's
 * services, the popup and a hidden pause panel in one world, then opens the popup. The pause panel
 * carries switches of the same names, which have to follow the same stored values.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "connect_mode/connect_palette.hpp"
#include "platform/haptics.hpp"
#include "scenes/app_services.hpp"
#include "scenes/settings_screen.hpp"
#include "support/test_game.hpp"

namespace {
using engine::AudioMixer;
using engine::GameObject;
using engine::PlayerPrefs;

/// The settings popup and a pause panel with the same switches, over the app's audio, haptics and
/// service layer.
class SettingsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::UseNull();
        // The main mixer is shared by the whole process, so its volumes are reset here and in
        // TearDown to keep one test's muting out of the next.
        AudioMixer::Main().ResetVolumes();
        engine::World::Get().Build([&] {
            auto& root = GameObject::Create("AppObjects");
            GameObject::DontDestroyOnLoad(&root);
            game::AddSoundAndHaptics(root);
            game::AddServiceLayer(root);
            auto& canvas = engine::Canvas::Create("Canvas");
            settings = &game::BuildSettingsScreen(canvas);
            pause = &GameObject::Create("PauseScreen", canvas);
            pause->transform().Stretch();
            game::AddSoundToggles(*pause);
            pause->SetActive(false);
        });
        // One frame with the popup as built, then one more after opening it, so that its switches
        // have run before a test looks at them.
        game.Frames(1);
        settings->SetActive(true);
        game.Frames(1);
    }
    void TearDown() override { AudioMixer::Main().ResetVolumes(); }
    static float Db(const char* parameter) {
        // 999 is a level no test expects, so a parameter that GetFloat leaves unwritten shows up
        // as a failure.
        float db = 999;
        AudioMixer::Main().GetFloat(parameter, db);
        return db;
    }

    testing_support::TestGame game;
    GameObject* settings = nullptr;
    GameObject* pause = nullptr;
};

TEST_F(SettingsScreenTest, MusicOffStoresTheOffVolumeSetsMinus80DecibelsAndOffersMusicOn) {
    EXPECT_TRUE(game.IsActive("MusicBtnOff"));
    EXPECT_FALSE(game.IsActive("MusicBtnOn"));
    game.Click("BtnMusic");
    // Off is stored as a small volume instead of zero because decibels are logarithmic: 20 *
    // log10(0.0001) = -80, while zero has no finite value. Full volume, 1.0, gives 0 dB. The
    // fallback of -1 tells a missing key from a stored one.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("_Music", -1), 0.0001f);
    EXPECT_FLOAT_EQ(Db(AudioMixer::kMusicVolume), -80.0f);
    EXPECT_TRUE(game.IsActive("MusicBtnOn"));
    EXPECT_FALSE(game.IsActive("MusicBtnOff"));
    // Muting the music must leave the sound group at full level.
    EXPECT_FLOAT_EQ(Db(AudioMixer::kSfxVolume), 0.0f);

    game.Click("BtnMusic");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("_Music", -1), 1.0f);
    EXPECT_FLOAT_EQ(Db(AudioMixer::kMusicVolume), 0.0f);
}

TEST_F(SettingsScreenTest, ColourSymbolsAreOnByDefaultAndTheSwitchStoresOff) {
    // Nothing has been pressed yet, so this is the state without a choice by the player.
    EXPECT_TRUE(game.IsActive("SymbolsBtnOff"));
    EXPECT_FALSE(game.IsActive("SymbolsBtnOn"));
    game.Click("BtnSymbols");
    EXPECT_EQ(PlayerPrefs::GetInt(game::ConnectPalette::kSymbolsKey, -1), 0);
    EXPECT_FALSE(game::ConnectPalette::SymbolsOn());
    EXPECT_TRUE(game.IsActive("SymbolsBtnOn"));
    game.Click("BtnSymbols");
    EXPECT_TRUE(game::ConnectPalette::SymbolsOn());
    EXPECT_TRUE(game.IsActive("SymbolsBtnOff"));
}

TEST_F(SettingsScreenTest, SoundOffSilencesTheSoundGroup) {
    game.Click("BtnSound");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("_Sound", -1), 0.0001f);
    EXPECT_FLOAT_EQ(Db(AudioMixer::kSfxVolume), -80.0f);
    EXPECT_TRUE(game.IsActive("SoundBtnOn"));
}

TEST_F(SettingsScreenTest, HapticsOffIsStoredAndOnlyTheOnButtonCanBePressed) {
    game.Click("BtnVibration");
    EXPECT_EQ(PlayerPrefs::GetInt("_$CanVibrate", -1), 0);
    EXPECT_FALSE(platform::Haptics::HapticsActive());
    auto& on = game.Object("VibrationBtnOn");
    EXPECT_TRUE(on.activeInHierarchy());
    // Being visible is not enough: a button that is not interactable would leave the player no way
    // to turn haptics back on.
    EXPECT_TRUE(on.GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(game.IsActive("VibrationBtnOff"));
    game.Click("BtnVibration");
    EXPECT_EQ(PlayerPrefs::GetInt("_$CanVibrate", -1), 1);
    EXPECT_TRUE(platform::Haptics::HapticsActive());
}

TEST_F(SettingsScreenTest, ThePauseSwitchesShowWhatTheSettingsScreenChanged) {
    // Opens the panel once before the changes, so its switches have already shown the old state.
    // Reading the store only on the first opening would then fail below.
    pause->SetActive(true);
    game.Frames(1);
    pause->SetActive(false);
    game.Click("BtnMusic");
    game.Click("BtnVibration");
    // The popup has to be closed first: its switches have the same names, and an active one there
    // could answer for the pause panel.
    game.Click("BtnSettingsClose");
    EXPECT_FALSE(settings->activeSelf());
    pause->SetActive(true);
    game.Frames(1);
    EXPECT_TRUE(game.IsActive("MusicBtnOn"));
    EXPECT_TRUE(game.IsActive("VibrationBtnOn"));
    EXPECT_FALSE(game.IsActive("VibrationBtnOff"));
}

TEST_F(SettingsScreenTest, TheSwitchesClickAndThePrivacyLinkOpensThePolicy) {
    auto* recorder = engine::Audio::Recorder();
    ASSERT_NE(recorder, nullptr);
    game.Click("BtnSound");
    game.Click("BtnSound");
    EXPECT_GE(recorder->CountPlays("ShopSelectSound"), 1);
    // Only the growth by one is compared, so links opened earlier do not matter.
    int before = engine::Application::openedUrlCount;
    game.Click("BtnSettingsPrivacy");
    EXPECT_EQ(engine::Application::openedUrlCount, before + 1);
}

} // namespace
