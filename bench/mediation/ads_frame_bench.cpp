// GCC 12 reports a false -Warray-bounds inside nlohmann::json's object construction from nested lists.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/custom_ads_script.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "platform/test_ad_screen.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "scenes/scenes.hpp"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;
using Clock = std::chrono::steady_clock;

// Level 7 of a returning player, with both stand-in networks healthy and slow enough that their
// answers spread over many frames.
void StartLevel() {
    Log::SetEcho(false);
    World::Reset();
    Random::InitState(3);
    PlayerPrefs::UseMemory();
    Input::Reset();
    EventSystem::Reset();
    EventSystem::Install();
    Application::isHeadless = true;
    platform::TestAdScreen::viewer = platform::TestAdViewer::None;
    platform::ServicesSettings::UseJson({{"mediation", {{"maxSdkKey", "bench-key"}}},
                                         {"ads", {{"rewardedSeconds", 3600}, {"closeButtonSeconds", 3600}}}});
    platform::RemoteConfig::UseServerJson(nlohmann::json::object());
    game::RegisterScenes();
    PlayerPrefs::SetInt("IniSystemsValues", 1);
    PlayerPrefs::SetInt("_Level", 7);
    game::GameplayManager::ShouldStartGameplay = true;
    World::Get().LoadSceneImmediate(1);
    World::Get().Step(kFrame);
}

// Steps `frames` frames, adding each one's cost to `costs` (by frame number) and the total.
void Measure(int frames, std::vector<double>& costs, double& total) {
    costs.resize(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        World::Get().Step(kFrame);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        // The cheapest of the runs stands for the frame: the others carry the machine's noise.
        costs[size_t(i)] = costs[size_t(i)] == 0 ? us : std::min(costs[size_t(i)], us);
        total += us;
    }
}

// Every frame from the launch of the services to the end of the launch's ad loading (30 s of game
// time: start-up, eight load requests, their time-outs, the retries).
void BM_FramesWhileTheAdsStartAndLoad(benchmark::State& state) {
    std::vector<double> costs;
    double total = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartLevel();
        state.ResumeTiming();
        TorvexMediation::CustomAdsScript::Instance->StartMediationPlugin();
        Measure(1800, costs, total);
        frames += 1800;
    }
    auto worst = std::max_element(costs.begin(), costs.end());
    state.counters["worst_frame_us"] = *worst;
    state.counters["worst_frame_at"] = double(worst - costs.begin());
    state.counters["frames_over_1ms"] = double(std::count_if(costs.begin(), costs.end(), [](double c) { return c > 1000; }));
    state.counters["mean_frame_us"] = total / frames;
    game::GameplayManager::ShouldStartGameplay = false;
    World::Reset();
}
BENCHMARK(BM_FramesWhileTheAdsStartAndLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

// Frames of the level under a rewarded test ad counting down, with a banner up before it.
void BM_FrameUnderARewardedVideo(benchmark::State& state) {
    StartLevel();
    TorvexMediation::CustomAdsScript::Instance->StartMediationPlugin();
    for (int i = 0; i < 1800; ++i) World::Get().Step(kFrame);
    TorvexMediation::CustomAdsScript::Instance->ShowBanner(TorvexMediation::BannerType::SimpleBanner,
                                                         TorvexMediation::BannerPosition::BottomCenter, false);
    game::ShowRewardedVideo(TorvexMediation::VideoType::FreeHintReward, "Free Hint Reward");
    for (int i = 0; i < 60; ++i) World::Get().Step(kFrame);
    for (auto _ : state) World::Get().Step(kFrame);
    auto* screen = platform::TestAdScreen::Find();
    state.counters["ad_up"] = screen && screen->FullScreenShowing() ? 1 : 0;
    game::GameplayManager::ShouldStartGameplay = false;
    World::Reset();
}
BENCHMARK(BM_FrameUnderARewardedVideo)->Unit(benchmark::kMicrosecond);

} // namespace
