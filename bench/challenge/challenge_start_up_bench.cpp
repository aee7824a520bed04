// Start-up of the game scene with a catalogue of N challenges, on a first launch (a fresh store
// file, so every challenge's unlock key is written) and on a returning one: the catalogue read,
// the scene built, the menu's list of N buttons made, and the first frames. With a level started
// at once ("in level") the level screen's own list is made too.
//   build/release/bench/challenge/linkmoji_bench_challenge --benchmark_filter=StartUp
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "challenge/challange_gameplay_manager.hpp"
#include "challenge/challange_mission_data_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "scenes/scenes.hpp"

namespace {
namespace fs = std::filesystem;
using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGameArea = 1;

fs::path Scratch() { return fs::temp_directory_path() / ("linkmoji_bench_challenges_" + std::to_string(::getpid())); }

// A content folder like the shipped one whose catalogue holds `count` challenges, the shipped
// ones repeated under new names.
fs::path ContentWith(int count) {
    static std::map<int, fs::path> made;
    if (auto it = made.find(count); it != made.end()) return it->second;
    const fs::path shipped = LINKMOJI_CONTENT_DIR;
    const fs::path root = Scratch() / ("content_" + std::to_string(count));
    fs::remove_all(root);
    fs::create_directories(root / "challenges");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "challenges") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::copy_file(shipped / "challenges/pictures.json", root / "challenges/pictures.json");
    nlohmann::json base;
    std::ifstream(shipped / "challenges/challenges.json") >> base;
    const auto& authored = base["AllChallanges"];
    nlohmann::json all = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json c = authored[size_t(i) % authored.size()];
        c["name"] = c.value("name", std::string("Challenge")) + " " + std::to_string(i + 1);
        all.push_back(std::move(c));
    }
    std::ofstream(root / "challenges/challenges.json") << nlohmann::json{{"AllChallanges", all}}.dump();
    return made[count] = root;
}

void FreshWorld() {
    World::Reset();
    Input::Reset();
    EventSystem::Reset();
    EventSystem::Install();
    Random::InitState(1);
}

// One launch on the store in `data`: the game scene to its first frames.
void Launch(const fs::path& data, bool inLevel) {
    FreshWorld();
    if (!PlayerPrefs::UseFile(data)) std::abort();
    PlayerPrefs::SetInt("IniSystemsValues", 1);
    PlayerPrefs::SetInt("_PrivacyPolicy", 1);
    game::GameplayManager::ShouldStartGameplay = inLevel;
    World::Get().LoadSceneImmediate(kGameArea);
    for (int i = 0; i < 2; ++i) World::Get().Step(kFrame);
}

void BM_StartUp(benchmark::State& state, bool firstLaunch, bool inLevel) {
    Log::SetEcho(false);
    Log::SetKeptLines(100);
    Application::isHeadless = true;
    const int count = int(state.range(0));
    Resources::SetContentRoot(ContentWith(count));
    game::RegisterScenes();
    const fs::path data = Scratch() / "data";
    fs::remove_all(data);
    if (!firstLaunch) Launch(data, inLevel);
    for (auto _ : state) {
        state.PauseTiming();
        FreshWorld();
        PlayerPrefs::UseMemory();
        if (firstLaunch) fs::remove_all(data);
        state.ResumeTiming();
        Launch(data, inLevel);
    }
    auto catalogue = game::ChallangeMissionDataManager::instance;
    state.counters["challenges"] = catalogue ? double(catalogue->GetTotalNumberOfChallanges()) : 0;
    state.counters["objects"] = double(World::Get().objectCount());
    game::GameplayManager::ShouldStartGameplay = false;
    FreshWorld();
    PlayerPrefs::UseMemory();
    Resources::SetContentRoot(LINKMOJI_CONTENT_DIR);
    fs::remove_all(data);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : {15, 1000, 4000, 10000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK_CAPTURE(BM_StartUp, FirstLaunchMenu, true, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_StartUp, FirstLaunchInLevel, true, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_StartUp, ReturningMenu, false, false)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Scratch());
    return 0;
}
