/*
 * Runs the SDL_mixer backend itself, so sounds end by real time and not by the engine clock.
 * OpenDummy selects the driver through the environment and makes Audio open the device; the device
 * tests then call the backend directly and skip when the driver is absent. Another test names a
 * driver that does not exist to reach the fallback. A voice id of 0 means that nothing started.
 */
#include "engine/audio/sdl_mixer/sdl_mixer_backend.hpp"

#include <SDL.h>

#include <cstdlib>

#include "audio_fixture.hpp"

using namespace engine;

namespace {

// SDL's "dummy" driver consumes sound in real time without a sound card, so the device path
// runs on any machine.
class AudioSdlMixerBackend : public audio_test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        const char* old = std::getenv("SDL_AUDIODRIVER");
        // Copied, because a later setenv may overwrite the string getenv points to; m_hadDriver
        // tells an unset variable from an empty one.
        m_savedDriver = old ? old : "";
        m_hadDriver = old != nullptr;
    }
    void TearDown() override {
        // Replaces the device backend while the variable still has the value it was opened with.
        Audio::UseNull();
        if (m_hadDriver) setenv("SDL_AUDIODRIVER", m_savedDriver.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        AudioFixture::TearDown();
    }
    // The backend belongs to Audio, so the pointer is good only until the backend is replaced.
    // Null makes the caller skip.
    SdlMixerBackend* OpenDummy() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!Audio::UseDevice()) return nullptr;
        return dynamic_cast<SdlMixerBackend*>(&Audio::Backend());
    }
    // Polls every 10 ms and returns as soon as the voice ends, so the full maxMs is spent only on
    // failure. The last check covers an end during the final delay.
    static bool WaitUntilStopped(AudioBackend& b, VoiceId v, int maxMs) {
        for (int waited = 0; waited < maxMs; waited += 10) {
            if (!b.IsPlaying(v)) return true;
            SDL_Delay(10);
        }
        return !b.IsPlaying(v);
    }

private:
    std::string m_savedDriver;
    bool m_hadDriver = false;
};

TEST_F(AudioSdlMixerBackend, NoDeviceFallsBackToTheRecorderWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(Audio::UseDevice());
    ASSERT_NE(Audio::Recorder(), nullptr);
    EXPECT_EQ(Log::Count("Audio: no sound device"), 1);
    EXPECT_EQ(Log::Lines().size(), 1u);
    AudioPlayRequest r;
    r.clip = Tone("BtnClick", 0.2f);
    EXPECT_NE(Audio::Backend().Play(r), 0u);
    EXPECT_EQ(Audio::Recorder()->CountPlays("BtnClick"), 1);
}

TEST_F(AudioSdlMixerBackend, PlaysStopsAndEndsSoundsOnTheDevice) {
    SdlMixerBackend* dev = OpenDummy();
    if (!dev) GTEST_SKIP() << "SDL has no dummy audio driver here";
    AudioPlayRequest music;
    music.clip = Tone("BackGround", 2);
    music.group = AudioMixer::Main().FindGroup(AudioMixer::kMusicGroup);
    music.loop = true;
    AudioPlayRequest click;
    click.clip = Tone("BtnClick", 0.05f);

    const VoiceId m = dev->Play(music);
    const VoiceId c = dev->Play(click);
    ASSERT_NE(m, 0u);
    ASSERT_NE(c, 0u);
    EXPECT_TRUE(dev->IsPlaying(m));
    EXPECT_TRUE(WaitUntilStopped(*dev, c, 3000)) << "a 50 ms click ends by itself";
    EXPECT_TRUE(dev->IsPlaying(m)) << "the loop goes on";

    AudioMixer::Main().SetFloat("MusicVolume", -80);
    EXPECT_TRUE(dev->IsPlaying(m)) << "a silent group keeps its sounds going";
    dev->Stop(m);
    EXPECT_FALSE(dev->IsPlaying(m));
    // Late stops, of a voice already stopped and of one that ended by itself, must do no harm.
    dev->Stop(m);
    dev->Stop(c);
}

TEST_F(AudioSdlMixerBackend, ReusedChannelDoesNotMakeAnOldVoiceLookAlive) {
    SdlMixerBackend* dev = OpenDummy();
    if (!dev) GTEST_SKIP() << "SDL has no dummy audio driver here";
    AudioPlayRequest r;
    r.clip = Tone("CoinSound1", 1);
    // A voice id stands for one play and not for a channel, so first must stay dead after its
    // channel is reused.
    const VoiceId first = dev->Play(r);
    dev->Stop(first);
    const VoiceId second = dev->Play(r); // lands on the channel the first one freed
    EXPECT_TRUE(dev->IsPlaying(second));
    EXPECT_FALSE(dev->IsPlaying(first));
    dev->Stop(first);
    EXPECT_TRUE(dev->IsPlaying(second)) << "stopping a stale voice leaves the new one alone";
}

TEST_F(AudioSdlMixerBackend, PitchIsResampledOncePerClipAndPitch) {
    SdlMixerBackend* dev = OpenDummy();
    if (!dev) GTEST_SKIP() << "SDL has no dummy audio driver here";
    AudioPlayRequest r;
    r.clip = Tone("CorrectPairedSound1", 0.3f);
    for (float pitch : {1.0f, 1.0f, 1.5f, 1.501f, 0.5f}) {
        r.pitch = pitch;
        dev->Play(r);
    }
    // Read before the PlayedSeconds calls, so it counts what the five plays made.
    EXPECT_EQ(dev->cachedChunkCount(), 3u) << "1.0, 1.5 (1.501 rounds to it) and 0.5";
    EXPECT_NEAR(dev->PlayedSeconds(*r.clip, 1.0f), 0.3, 0.01);
    EXPECT_NEAR(dev->PlayedSeconds(*r.clip, 2.0f), 0.15, 0.01) << "higher pitch plays faster";
    EXPECT_NEAR(dev->PlayedSeconds(*r.clip, 0.5f), 0.6, 0.01);
    // 0.3 s / 0.25 = 1.2 s.
    EXPECT_NEAR(dev->PlayedSeconds(*r.clip, 0.0f), 1.2, 0.01) << "pitch is clamped to a quarter speed";
}

TEST_F(AudioSdlMixerBackend, ManySoundsAtOnceGrowTheMixerThenDropNewOnesQuietly) {
    SdlMixerBackend* dev = OpenDummy();
    if (!dev) GTEST_SKIP() << "SDL has no dummy audio driver here";
    AudioPlayRequest r;
    r.clip = Tone("loop", 1);
    // Looping keeps voices from ending and freeing channels meanwhile; of 300 plays, 256 start and
    // 44 return 0.
    r.loop = true;
    int started = 0;
    for (int i = 0; i < 300; ++i) started += dev->Play(r) != 0;
    EXPECT_EQ(started, 256);
    dev->StopAll();
}

} // namespace
