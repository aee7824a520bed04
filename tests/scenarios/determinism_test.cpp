#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/run_options.hpp"
#include "app/runner.hpp"
#include "engine/core/log.hpp"
#include "shell/scene_names.hpp"

namespace {

// The hash of the dump below. Anything that changes what the drag scene does under this replay
// changes it: the physics, the carving, the level, the scene's objects or texts, the dump itself.
// When such a change is meant, run this test, read the dump it keeps, and put the hash it prints
// here in the same commit.
constexpr std::uint64_t kPinnedDumpHash = 0xc9b3dedf47ce161b;

// A player digs a slanted way down through the first drag level's sand and watches the balls
// run for a few seconds.
constexpr const char* kScript =
    "wait 0.5\n"
    "drag 540 830 560 1100 0.6\n"
    "drag 560 1100 520 1430 0.6\n"
    "wait 4\n";

std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Determinism : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("linkmoji-determinism-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "dig.replay") << kScript;
        engine::Log::SetEcho(false);
    }
    std::string Replay(const std::string& tag) {
        app::RunOptions o;
        o.headless = true;
        o.seed = 1;
        o.scene = game::BuildIndex(game::SceneNames::DragGameArea);
        o.dataDir = (dir / ("data-" + tag)).string();
        o.replayFile = (dir / "dig.replay").string();
        o.dumpSceneFile = (dir / ("dump-" + tag + ".json")).string();
        EXPECT_EQ(app::Run(o), 0);
        return ReadAll(o.dumpSceneFile);
    }
};

TEST_F(Determinism, TheDragSceneReplayEndsInThePinnedDump) {
    const std::string first = Replay("a");
    ASSERT_NE(first.find("\"body\""), std::string::npos) << "the dump should show the physics bodies";
    EXPECT_TRUE(first == Replay("b")) << "two runs of one replay differ";

    const std::uint64_t hash = Fnv1a(first);
    char shown[32];
    std::snprintf(shown, sizeof shown, "0x%016llx", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, kPinnedDumpHash)
        << "The drag scene's replay dump changed; its hash is now " << shown << ". If the change in behaviour is "
        << "meant, read the dump kept at " << (dir / "dump-a.json").string() << " and set kPinnedDumpHash in "
        << "tests/scenarios/determinism_test.cpp to " << shown << " in the same commit.";
    if (!HasFailure()) std::filesystem::remove_all(dir);
}

} // namespace
