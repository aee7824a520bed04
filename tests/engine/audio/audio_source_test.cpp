/*
 * Drives AudioSource components against the recording backend and reads the results from its list
 * of plays and stops. MakeSource builds a silent source in the world; a test then sets its fields,
 * calls Play, PlayOneShot or Stop, and steps the world when time has to pass. Record order
 * matters, since several tests take voices by index. The backend also answers for the present:
 * which clips sound and at what gain.
 */
#include "engine/audio/audio_source.hpp"

#include "audio_fixture.hpp"
#include "engine/core/game_object.hpp"

using namespace engine;
using Kind = AudioRecord::Kind;

namespace {

class AudioSourceTest : public audio_test::AudioFixture {
protected:
    // Build wakes the new object only after the lambda returns, so playOnAwake is already false by
    // then and no stray Play lands at records()[0]. The world owns the source; the reference lasts
    // until the object is destroyed or the world is reset.
    AudioSource& MakeSource(const char* objectName, std::shared_ptr<AudioClip> clip, const char* group = nullptr) {
        AudioSource* s = nullptr;
        World::Get().Build([&] {
            s = &GameObject::Create(objectName).AddComponent<AudioSource>();
            s->clip = std::move(clip);
            s->playOnAwake = false;
            if (group) s->outputAudioMixerGroup = AudioMixer::Main().FindGroup(group);
        });
        return *s;
    }
};

TEST_F(AudioSourceTest, PlayRecordsClipGroupVolumePitchLoopAndTime) {
    // Moves the clock off zero, so that the recorded time is not right by accident.
    Run(0.5f);
    auto& s = MakeSource("Manager", Tone("BackGroundNormal2", 2), AudioMixer::kMusicGroup);
    s.volume = 0.6f;
    s.pitch = 1.25f;
    s.loop = true;
    s.Play();
    ASSERT_EQ(recorder->records().size(), 1u);
    const AudioRecord& r = recorder->records()[0];
    EXPECT_EQ(r.kind, Kind::Play);
    EXPECT_EQ(r.clip, "BackGroundNormal2");
    EXPECT_EQ(r.group, "Music");
    EXPECT_EQ(r.source, "Manager");
    EXPECT_FLOAT_EQ(r.volume, 0.6f);
    EXPECT_FLOAT_EQ(r.pitch, 1.25f);
    EXPECT_TRUE(r.loop);
    EXPECT_NEAR(r.time, Time::realtimeSinceStartup, 1e-9);
    EXPECT_GT(r.time, 0.45);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, GroupVolumeScalesOnlyItsOwnSoundsIncludingThoseAlreadyPlaying) {
    auto& music = MakeSource("music", Tone("m", 5), AudioMixer::kMusicGroup);
    auto& sfx = MakeSource("sfx", Tone("s", 5), AudioMixer::kSfxGroup);
    auto& direct = MakeSource("direct", Tone("d", 5));
    music.volume = 0.5f;
    music.Play();
    sfx.Play();
    direct.Play();
    const VoiceId musicVoice = recorder->records()[0].voice;
    const VoiceId sfxVoice = recorder->records()[1].voice;
    const VoiceId directVoice = recorder->records()[2].voice;

    // No frame runs between SetFloat and the reads, so a group change must reach playing voices at
    // once.
    AudioMixer::Main().SetFloat("SfxVolume", -80);
    EXPECT_FLOAT_EQ(recorder->CurrentGain(sfxVoice), 0) << "-80 dB is silence";
    EXPECT_FLOAT_EQ(recorder->CurrentGain(musicVoice), 0.5f);
    EXPECT_FLOAT_EQ(recorder->CurrentGain(directVoice), 1.0f);

    AudioMixer::Main().SetFloat("MusicVolume", -20);
    // Source volume times group gain: 0.5 * 10^(-20/20) = 0.05.
    EXPECT_NEAR(recorder->CurrentGain(musicVoice), 0.05f, 1e-6f);
    sfx.Play();
    EXPECT_FLOAT_EQ(recorder->LastPlay("s")->gain, 0) << "a sound started in a muted group is silent";
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopEndsBoth) {
    auto& s = MakeSource("Coins", Tone("loop", 3));
    s.loop = true;
    s.volume = 0.5f;
    s.Play();
    auto coin = Tone("CoinSound1", 0.2f);
    s.PlayOneShot(coin, 0.5f);
    s.PlayOneShot(coin);
    EXPECT_EQ(recorder->CountPlays("CoinSound1"), 2);
    EXPECT_EQ(recorder->PlayingClips(), (std::vector<std::string>{"loop", "CoinSound1", "CoinSound1"}));
    const AudioRecord* last = recorder->LastPlay("CoinSound1");
    EXPECT_EQ(last->kind, Kind::OneShot);
    EXPECT_FLOAT_EQ(last->volume, 0.5f);
    EXPECT_FALSE(last->loop) << "a one-shot never loops";
    // Record 0 is the loop and record 1 the first coin: source volume 0.5 times the one-shot's own
    // scale 0.5.
    EXPECT_FLOAT_EQ(recorder->records()[1].volume, 0.25f);

    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(recorder->PlayingClips().empty());
    int stops = 0;
    for (const auto& r : recorder->records()) stops += r.kind == Kind::Stop;
    // One for the loop and one for each of the two coins.
    EXPECT_EQ(stops, 3);
}

// A source has one main voice: Play first stops what the previous Play started, recorded under the
// old clip's name even if clip has changed since, and then starts anew.
TEST_F(AudioSourceTest, PlayAgainRestartsTheClipAndAnotherClipReplacesIt) {
    auto& s = MakeSource("BtnClick", Tone("PlayBtnSound", 1));
    s.Play();
    s.Play();
    s.clip = Tone("BackBtnSound", 1);
    s.Play();
    std::vector<std::pair<Kind, std::string>> seen;
    for (const auto& r : recorder->records()) seen.emplace_back(r.kind, r.clip);
    EXPECT_EQ(seen, (std::vector<std::pair<Kind, std::string>>{{Kind::Play, "PlayBtnSound"},
                                                              {Kind::Stop, "PlayBtnSound"},
                                                              {Kind::Play, "PlayBtnSound"},
                                                              {Kind::Stop, "PlayBtnSound"},
                                                              {Kind::Play, "BackBtnSound"}}));
    EXPECT_EQ(recorder->PlayingClips(), (std::vector<std::string>{"BackBtnSound"}));
}

TEST_F(AudioSourceTest, SoundEndsAfterItsLengthOverPitchUnlessItLoops) {
    auto& once = MakeSource("once", Tone("once", 1));
    auto& fast = MakeSource("fast", Tone("fast", 1));
    auto& looping = MakeSource("looping", Tone("looping", 1));
    fast.pitch = 2;
    looping.loop = true;
    once.Play();
    fast.Play();
    looping.Play();
    // The runs add up: 0.4 s, then about 0.6 s, past the fast clip's 1 / 2 = 0.5 s, then about 1.1
    // s, past the 1 s of the plain one.
    Run(0.4f);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_TRUE(fast.isPlaying());
    Run(0.2f);
    EXPECT_TRUE(once.isPlaying());
    EXPECT_FALSE(fast.isPlaying()) << "twice as fast, half as long";
    Run(0.5f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
    Run(5);
    EXPECT_TRUE(looping.isPlaying());
    // Neither running out nor a late Stop adds a Stop record.
    once.Stop();
    EXPECT_NE(recorder->records().back().kind, Kind::Stop) << "stopping a finished sound records nothing";
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndStopsWhenDisabledOrDestroyed) {
    AudioSource* s = nullptr;
    GameObject* go = nullptr;
    // playOnAwake is left alone here, so its default makes the source play as Build wakes the
    // object.
    World::Get().Build([&] {
        go = &GameObject::Create("CoinSoundTemplate");
        s = &go->AddComponent<AudioSource>();
        s->clip = Tone("CoinSound2", 3);
        s->volume = 0.5f;
    });
    ASSERT_EQ(recorder->CountPlays("CoinSound2"), 1) << "played when the object was woken";
    EXPECT_FLOAT_EQ(recorder->LastPlay()->volume, 0.5f);

    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(recorder->records().back().kind, Kind::Stop);

    go->SetActive(true);
    EXPECT_EQ(recorder->CountPlays("CoinSound2"), 2) << "enabling again plays again";
    s->SetEnabled(false);
    EXPECT_TRUE(recorder->PlayingClips().empty());
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying());

    GameObject::Destroy(go);
    // Destroy takes effect within this step; s and go must not be used afterwards.
    World::Get().Step(0.01f);
    EXPECT_TRUE(recorder->PlayingClips().empty());
    EXPECT_EQ(recorder->records().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeNothingPlaysUntilAsked) {
    auto& s = MakeSource("quiet", Tone("quiet", 1));
    s.gameObject().SetActive(false);
    s.gameObject().SetActive(true);
    EXPECT_EQ(recorder->CountPlays(), 0);
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayWithAWarning) {
    auto& s = MakeSource("BtnClick", Tone("BtnClick", 1));
    s.gameObject().SetActive(false);
    s.Play();
    // Passing a valid clip shows that the disabled state alone causes the refusal.
    s.PlayOneShot(s.clip);
    EXPECT_EQ(recorder->CountPlays(), 0);
    EXPECT_TRUE(Log::Contains("\"BtnClick\" is disabled"));
}

TEST_F(AudioSourceTest, VolumeChangeReachesThePlayingSoundOnTheNextFrame) {
    auto& s = MakeSource("music", Tone("m", 5), AudioMixer::kMusicGroup);
    s.Play();
    const VoiceId voice = recorder->records()[0].voice;
    Run(0.05f);
    s.volume = 0.25f;
    // Unlike a group's volume, a source's own volume is promised only from the next step on.
    World::Get().Step(1.0f / 60);
    EXPECT_FLOAT_EQ(recorder->CurrentGain(voice), 0.25f);
}

TEST_F(AudioSourceTest, ReplacingTheBackendLeavesOldSoundsStoppedAndNothingDangling) {
    auto& s = MakeSource("music", Tone("m", 5));
    s.loop = true;
    s.Play();
    // recorder was set for the replaced backend, so the checks from here on use fresh. The voice
    // the source started belongs to the old backend, and stopping it must leave no record in the
    // new one.
    auto& fresh = Audio::UseNull();
    EXPECT_FALSE(s.isPlaying());
    s.Stop();
    EXPECT_TRUE(fresh.records().empty());
    s.Play();
    EXPECT_EQ(fresh.CountPlays("m"), 1);
}

} // namespace
