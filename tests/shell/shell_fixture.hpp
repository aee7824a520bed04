#pragma once
#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "scenes/app_services.hpp"

namespace shell_test {

/// The app's audio and haptics managers, as the app builds them, on a recording sound backend.
/// Restart() ends the run and starts a new one on the same (in-memory) store.
class ShellFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::PlayerPrefs::UseMemory();
        engine::Log::SetEcho(false);
        StartRun();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::AudioMixer::Main().ResetVolumes();
        engine::Audio::UseNull();
        engine::Log::SetEcho(true);
    }
    void StartRun() {
        engine::World::Reset();
        engine::Log::Clear();
        engine::AudioMixer::Main().ResetVolumes();
        recorder = &engine::Audio::UseNull();
        auto& root = engine::GameObject::Create("AppObjects");
        engine::GameObject::DontDestroyOnLoad(&root);
        game::AddSoundAndHaptics(root);
        Run(kFrame);
    }
    void Restart() { StartRun(); }

    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine::World::Get().Step(kFrame);
    }
    static float Db(const char* parameter) {
        float db = 999;
        engine::AudioMixer::Main().GetFloat(parameter, db);
        return db;
    }

    engine::NullAudioBackend* recorder = nullptr;
};

} // namespace shell_test
