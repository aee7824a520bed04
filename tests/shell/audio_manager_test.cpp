/*
 * Checks how the audio manager stores volumes, turns them into mixer decibels and picks clips for
 * clicks, music and named sounds. Tests call the manager through its singleton and read the
 * outcome from the preferences, from the mixer or from the recorder, which lists what was played.
 * Restart stands for a new run on the same stored values, so a test writes preferences first and
 * restarts afterwards. The menu music is already playing when a test body begins, so play counts
 * do not start at zero.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"
#include "shell/audio_manager.hpp"
#include "shell_fixture.hpp"

namespace {
using engine::AudioMixer;
using engine::PlayerPrefs;
using game::Audio_Manager;
using game::BackGroundType;
using game::ClickType;

class AudioManagerTest : public shell_test::ShellFixture {
protected:
    // Dereferences the singleton unchecked, so the fixture must have a live manager. Fetching it
    // on each call also picks up the new one after Restart.
    static Audio_Manager& Audio() { return *Audio_Manager::instance; }
};

// Full volume is 1.0, and 20 * log10(1.0) = 0 dB, so the mixer reads 0 on both groups. The -1
// fallbacks make a missing key fail.
TEST_F(AudioManagerTest, TheFirstRunStoresFullVolumesAndLeavesTheMixerAlone) {
    EXPECT_EQ(PlayerPrefs::GetInt("_IniAudioPref", 0), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("_Sound", -1), 1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("_Music", -1), 1.0f);
    EXPECT_FLOAT_EQ(Db(AudioMixer::kSfxVolume), 0.0f);
    EXPECT_FLOAT_EQ(Db(AudioMixer::kMusicVolume), 0.0f);
}

TEST_F(AudioManagerTest, MusicOffStoresTheOffVolumeAndSilencesOnlyTheMusicGroup) {
    Audio().SetMusicValue(Audio_Manager::kOffVolume);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("_Music", -1), 0.0001f);
    EXPECT_FLOAT_EQ(Db(AudioMixer::kMusicVolume), -80.0f);
    // The effects group must stay at 0 dB, which shows the two volumes are independent.
    EXPECT_FLOAT_EQ(Db(AudioMixer::kSfxVolume), 0.0f);
    EXPECT_FLOAT_EQ(Audio().MusicSliderValue, 0.0001f);
}

TEST_F(AudioManagerTest, VolumesAreAppliedInDecibelsOnTheNextRun) {
    Audio().SetSoundValue(0.5f);
    Audio().SetMusicValue(Audio_Manager::kOffVolume);
    Restart();
    // Half volume gives 20 * log10(0.5) = -6.0206 dB; the tolerance absorbs float rounding.
    EXPECT_NEAR(Db(AudioMixer::kSfxVolume), -6.0206f, 1e-3);
    EXPECT_FLOAT_EQ(Db(AudioMixer::kMusicVolume), -80.0f);
    EXPECT_FLOAT_EQ(Audio().SoundSliderValue, 0.5f);
}

TEST_F(AudioManagerTest, ADamagedStoredVolumeIsKeptWithinTheRange) {
    PlayerPrefs::SetFloat("_Sound", 5.0f);
    PlayerPrefs::SetFloat("_Music", -3.0f);
    Restart();
    EXPECT_FLOAT_EQ(Db(AudioMixer::kSfxVolume), 0.0f) << "never louder than full volume";
    EXPECT_FLOAT_EQ(Db(AudioMixer::kMusicVolume), -80.0f);
    // The corrected value is also written back, so the damaged one does not survive the run.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("_Music", 0), 0.0001f);
}

TEST_F(AudioManagerTest, TheMenuMusicStartsLoopingInTheMusicGroup) {
    const auto* play = recorder->LastPlay("BackGround");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->loop);
    EXPECT_EQ(play->group, AudioMixer::kMusicGroup);
}

// One click case. The name becomes the test's suffix, so it must be unique and hold only letters,
// digits and underscores.
struct Click {
    std::string name;
    ClickType kind;
    std::string clip;
};

// Adds the parameter to the existing fixture, so the clicks run against the same manager and
// recorder set-up.
class AudioManagerClicks : public AudioManagerTest, public ::testing::WithParamInterface<Click> {};

TEST_P(AudioManagerClicks, EachKindPlaysItsClipOnTheClickSourceInTheSoundGroup) {
    Audio().OnClickSound(GetParam().kind);
    // Without a name this is the latest play of any clip, so a click that played nothing would
    // show up as the menu music.
    const auto* play = recorder->LastPlay();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->clip, GetParam().clip);
    EXPECT_EQ(play->group, AudioMixer::kSfxGroup);
    EXPECT_FALSE(play->loop);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AudioManagerClicks,
                         ::testing::Values(Click{"BackBtn", ClickType::BackBtn, "BackBtnSound"},
                                           Click{"PlayBtn", ClickType::PlayBtn, "PlayBtnSound"},
                                           Click{"ShopSelect", ClickType::ShopSelect, "ShopSelectSound"},
                                           Click{"ShopEquip", ClickType::ShopEquip, "ShopEquipSound"},
                                           Click{"ShopBuy_Video", ClickType::ShopBuy_Video, "ShopBuy_VideoSound"},
                                           Click{"Settings_Pause", ClickType::Settings_Pause, "Settings_PauseSound"},
                                           Click{"FreeRewards", ClickType::FreeRewards, "FreeRewardsSound"},
                                           Click{"ShopPanalChanger", ClickType::ShopPanalChanger, "ShopPanalChangerSound"}),
                         [](const auto& info) { return info.param.name; });

// The value 42 matches no kind, so the clip chosen by the click before it stays on the source and
// plays again: two plays of PlayBtnSound, where a silent second click would leave one.
TEST_F(AudioManagerTest, AClickOfAnUnknownKindStillPlaysTheCurrentClickClip) {
    Audio().OnClickSound(ClickType::PlayBtn);
    Audio().OnClickSound(static_cast<ClickType>(42));
    EXPECT_EQ(recorder->CountPlays("PlayBtnSound"), 2);
}

TEST_F(AudioManagerTest, BackgroundMusicFollowsItsKind) {
    Audio().SetBackGround(BackGroundType::Victory);
    EXPECT_EQ(recorder->LastPlay()->clip, "BackGroundVictory");
    Audio().SetBackGround(BackGroundType::Defeat);
    EXPECT_EQ(recorder->LastPlay()->clip, "BackGroundDefeat");
    Audio().SetBackGround(BackGroundType::MenuIntro);
    EXPECT_EQ(recorder->LastPlay()->clip, "BackGround");
    Audio().SetBackGround(static_cast<BackGroundType>(9));
    EXPECT_EQ(recorder->LastPlay()->clip, "BackGround") << "an unknown kind replays the current clip";
    // Four changes of music were made above, yet one clip is playing, so each start must stop the
    // one before.
    EXPECT_EQ(recorder->PlayingClips(), std::vector<std::string>{"BackGround"}) << "one music at a time";

    std::set<std::string> gameplay;
    // Gameplay music is drawn at random from four clips. With even, independent draws, the chance
    // that 60 of them miss some clip is about 4 * 0.75^60, roughly one in eight million. The exact
    // set comparison also rejects any fifth clip.
    for (int i = 0; i < 60; ++i) {
        Audio().SetBackGround(BackGroundType::Gameplay);
        gameplay.insert(recorder->LastPlay()->clip);
    }
    EXPECT_EQ(gameplay, (std::set<std::string>{"BackGroundNormal1", "BackGroundNormal2", "BackGroundNormal3",
                                               "BackGroundNormal4"}));
}

TEST_F(AudioManagerTest, AnUnknownSoundNameIsReportedAndIgnored) {
    // Taken beforehand because the menu music already counts as a play.
    int plays = recorder->CountPlays();
    Audio().PlaySound("Fanfare");
    EXPECT_TRUE(engine::Log::Contains("Audio File Named (Fanfare) Not Found"));
    EXPECT_EQ(recorder->CountPlays(), plays);
}

TEST_F(AudioManagerTest, PlayingAClipCanWaitForTheCurrentOneToEnd) {
    auto coin = engine::AudioClip::Load("CoinSound1");
    // With true as the third argument a busy source is left alone; with false, as below, the clip
    // starts at once. The last argument is the pitch.
    Audio().PlaySound_Clip("BackGround", coin, true, 1.0f);
    EXPECT_EQ(recorder->CountPlays("CoinSound1"), 0) << "the music is still playing";
    Audio().PlaySound_Clip("BtnClick", coin, false, 1.5f);
    const auto* play = recorder->LastPlay("CoinSound1");
    ASSERT_NE(play, nullptr);
    EXPECT_FLOAT_EQ(play->pitch, 1.5f);
    // A null clip must not clear the source, so the next play still finds CoinSound1 there.
    Audio().SetSoundClip("BtnClick", nullptr);
    Audio().PlaySound("BtnClick");
    EXPECT_EQ(recorder->LastPlay()->clip, "CoinSound1") << "a missing clip changes nothing";
}

TEST_F(AudioManagerTest, ASecondManagerDestroysItselfAndTheFirstStays) {
    // Kept as a plain address so the check at the end compares identity: the very same manager
    // must remain.
    Audio_Manager* first = Audio_Manager::instance.get();
    auto& root = *engine::GameObject::FindAnywhere("AppObjects");
    engine::World::Get().Build([&] { engine::GameObject::Create("Audio_Manager 2", root).AddComponent<Audio_Manager>(); });
    // The duplicate is given a frame to remove itself before the lookup.
    Run(kFrame);
    EXPECT_EQ(Audio_Manager::instance.get(), first);
    EXPECT_EQ(engine::GameObject::FindAnywhere("Audio_Manager 2"), nullptr);
}

} // namespace
