/*
 * Gives service tests a common start and end and the means to move time forward. The engine and
 * the services keep static state, so SetUp replaces all of it and TearDown points the settings and
 * the server back to their default files. A fixture that overrides either method has to call this
 * one.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"

namespace services_test {

/// A fresh app run for the stand-ins: empty world, clock, store and log; healthy services with
/// no server values unless a test says otherwise.
class ServicesFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(false);
        // Cleared after the world reset, so that lines written by the reset do not count in a
        // test.
        engine::Log::Clear();
        engine::PlayerPrefs::UseMemory();
        platform::ServicesSettings::UseJson(nlohmann::json::object());
        platform::RemoteConfig::UseServerJson(nlohmann::json::object());
    }
    void TearDown() override {
        engine::World::Reset();
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
        engine::Log::SetEcho(true);
    }

    /// Services settings with these sections.
    static void Services(nlohmann::json root) { platform::ServicesSettings::UseJson(std::move(root)); }
    static void ServerValues(nlohmann::json values) { platform::RemoteConfig::UseServerJson(std::move(values)); }

    // The small margin stops rounding in the summed time from adding a frame: 0.5 s is 30 steps,
    // and kFrame is exactly one.
    static void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine::World::Get().Step(kFrame);
    }
    // Tests the condition before each step, so one that already holds costs no frame, and once
    // more after the last step.
    template <class F> static bool RunUntil(F pred, float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += kFrame) {
            if (pred()) return true;
            engine::World::Get().Step(kFrame);
        }
        return pred();
    }
};

} // namespace services_test
