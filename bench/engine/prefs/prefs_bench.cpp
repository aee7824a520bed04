/*
 * Measures integer and string reads and writes through PlayerPrefs, on a real file store and on
 * the memory store. Each benchmark first creates a BenchStore, which switches the global
 * PlayerPrefs to the backend chosen by the benchmark's argument. When it goes out of scope it
 * switches back to memory and removes its folder, so the benchmarks must run one at a time.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace {

using engine::PlayerPrefs;

// A fresh store folder for one benchmark, under LINKMOJI_BENCH_DIR or the system temp folder, so the
// figures include the real file system's sync cost.
class BenchStore {
public:
    explicit BenchStore(benchmark::State& state, bool onFile) {
        if (!onFile) {
            PlayerPrefs::UseMemory();
            return;
        }
        const char* root = std::getenv("LINKMOJI_BENCH_DIR");
        // Held as a string because mkdtemp needs a writable buffer: it replaces the six X
        // characters in place with the name it created.
        std::string pattern =
            ((root && *root) ? std::filesystem::path(root) : std::filesystem::temp_directory_path()) /
            "linkmoji-prefs-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            state.SkipWithError("cannot create a temp folder");
            return;
        }
        // Set only once the folder exists, so after a failed mkdtemp the destructor finds an empty
        // path and deletes nothing.
        m_dir = pattern;
        if (auto result = PlayerPrefs::UseFile(m_dir); !result) state.SkipWithError(result.error.c_str());
    }
    ~BenchStore() {
        // Leaves the file store before its folder is deleted. The error_code overload reports file
        // system errors instead of throwing, which would end the program from inside a destructor.
        PlayerPrefs::UseMemory();
        std::error_code ec;
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
    }

private:
    std::filesystem::path m_dir;
};

constexpr int kKeys = 1000;

std::string KeyName(int i) { return "Level_" + std::to_string(i) + "_Stars"; }

void WriteInt(benchmark::State& state) {
    BenchStore store(state, state.range(0) != 0);
    int i = 0;
    for (auto _ : state) PlayerPrefs::SetInt("Gold_", ++i);
    state.SetItemsProcessed(state.iterations());
}

void WriteString(benchmark::State& state) {
    BenchStore store(state, state.range(0) != 0);
    std::string value(64, 'x');
    int i = 0;
    for (auto _ : state) {
        // Changes one character per write, moving along the string, so successive values differ
        // while the length stays at 64.
        value[i++ % value.size()]++;
        PlayerPrefs::SetString("LastBoard", value);
    }
    state.SetItemsProcessed(state.iterations());
}

void ReadInt(benchmark::State& state) {
    BenchStore store(state, state.range(0) != 0);
    for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt(KeyName(k), k);
    // The names are built before the loop so that the timing covers the lookup and not the string
    // building.
    std::string keys[kKeys];
    for (int k = 0; k < kKeys; ++k) keys[k] = KeyName(k);
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetInt(keys[k], -1));
        // 7 shares no factor with 1000, so the walk visits all the keys before repeating one: 0,
        // 7, up to 994, then 1.
        k = (k + 7) % kKeys;
    }
    state.SetItemsProcessed(state.iterations());
}

void ReadString(benchmark::State& state) {
    BenchStore store(state, state.range(0) != 0);
    for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetString(KeyName(k), std::string(64, char('a' + k % 26)));
    std::string keys[kKeys];
    for (int k = 0; k < kKeys; ++k) keys[k] = KeyName(k);
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetString(keys[k]));
        k = (k + 7) % kKeys;
    }
    state.SetItemsProcessed(state.iterations());
}

// Argument: 1 = file backend, 0 = memory backend (the floor to compare with). Real time, since the
// file writes wait on the disk rather than the processor.
BENCHMARK(WriteInt)->ArgName("file")->Arg(1)->Arg(0)->UseRealTime();
BENCHMARK(WriteString)->ArgName("file")->Arg(1)->Arg(0)->UseRealTime();
BENCHMARK(ReadInt)->ArgName("file")->Arg(1)->Arg(0)->UseRealTime();
BENCHMARK(ReadString)->ArgName("file")->Arg(1)->Arg(0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows, so whatever is left is a mistyped or
    // unsupported argument and stops the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
