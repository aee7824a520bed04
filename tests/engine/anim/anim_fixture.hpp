#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_system.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"

namespace anim_test {

/// A clean world and clock for each test, and frame stepping at a fixed rate.
class AnimFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Random::InitState(7);
    }
    void TearDown() override {
        engine::AnimSystem::Clear(); // without callbacks: they hold references into the test body
        engine::World::Reset();
        engine::Log::SetEcho(true);
    }
    static void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::World::Get().Step(dt);
    }
    /// Steps whole frames of `dt` until `seconds` have passed.
    static void Seconds(float seconds, float dt = kFrame) { Frames(int(seconds / dt + 0.5f), dt); }
    static engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return parent ? engine::GameObject::Create(name, *parent) : engine::GameObject::Create(name);
    }

    std::vector<std::string> trace;
};

} // namespace anim_test
