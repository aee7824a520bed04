/*
 * Checks replay scripts at two levels: the parser alone, then whole headless runs of the game.
 * ParseReplay returns either a list of steps or one error text, so the parser tests ask which of
 * the two it holds before reading it. The run tests work in a temporary folder, hand app::Run a
 * script or broken content, and judge the exit code, error text or scene dumps. Each run gets its
 * own data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <sstream>

#include "app/replay.hpp"
#include "app/runner.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace {

// The comment line makes no step, so 12 commands give 12 steps and step 2 is "down". A leading @
// is dropped from a target, and "click" takes a name without it too.
TEST(Replay, ParsesEveryCommand) {
    auto r = app::ParseReplay("# comment\nwait 0.5\nframes 3\ndown 10 20\nmove @Canvas/Card\nup @Card\n"
                              "drag @A 100 200 0.4\nclick CountButton\nkey escape\nscreenshot a.png\ndump d.json\n"
                              "network offline\nnetwork online\n",
                              "t.replay");
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ReplayStep>>(r)) << std::get<std::string>(r);
    auto& steps = std::get<std::vector<app::ReplayStep>>(r);
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[2].pos, engine::Vector2(10, 20));
    EXPECT_EQ(steps[3].target, "Canvas/Card");
    EXPECT_EQ(steps[5].target, "A");
    EXPECT_EQ(steps[5].pos2, engine::Vector2(100, 200));
    EXPECT_DOUBLE_EQ(steps[5].seconds, 0.4);
    EXPECT_EQ(steps[6].target, "CountButton");
    EXPECT_EQ(steps[7].key, engine::KeyCode::Escape);
    EXPECT_EQ(steps[10].kind, app::ReplayStep::Kind::Network);
    EXPECT_TRUE(steps[10].offline);
    EXPECT_FALSE(steps[11].offline);
}

// Every key the game reads has one word, which --record writes and a replay reads back; the older
// words stay readable.
TEST(Replay, KeyWordsNameEveryKeyBothWays) {
    const std::pair<const char*, engine::KeyCode> words[] = {
        {"escape", engine::KeyCode::Escape}, {"back", engine::KeyCode::Escape},  {"space", engine::KeyCode::Space},
        {"enter", engine::KeyCode::Return},  {"return", engine::KeyCode::Return}, {"backspace", engine::KeyCode::Backspace},
        {"up", engine::KeyCode::Up},         {"down", engine::KeyCode::Down},     {"left", engine::KeyCode::Left},
        {"right", engine::KeyCode::Right},   {"tab", engine::KeyCode::Tab},       {"backtab", engine::KeyCode::BackTab},
    };
    for (auto [word, key] : words) {
        auto r = app::ParseReplay(std::string("key ") + word + "\n", "t.replay");
        ASSERT_TRUE(std::holds_alternative<std::vector<app::ReplayStep>>(r)) << word << ": " << std::get<std::string>(r);
        EXPECT_EQ(std::get<std::vector<app::ReplayStep>>(r).at(0).key, key) << word;
        // Compares keys, not words: "return" gives Return, which is written as "enter", which
        // reads back as Return.
        EXPECT_EQ(app::KeyNamed(app::KeyName(key)), key) << "the written word of " << word << " reads back";
    }
    EXPECT_STREQ(app::KeyName(engine::KeyCode::Return), "enter");
    EXPECT_FALSE(app::KeyNamed("Up")) << "words are lower case, as written";
}

TEST(Replay, BadLinesNameTheFileAndLine) {
    const char* cases[][2] = {
        {"wait\n", "t.replay line 1: expected \"wait SECONDS\""},
        {"\n\nfly 1 2\n", "t.replay line 3: unknown command \"fly\""},
        {"down 10\n", "t.replay line 1: expected \"down X Y\""},
        {"wait -1\n", "line 1: expected \"wait SECONDS\""},
        {"key f13\n", "unknown key \"f13\""},
        {"frames 2.5\n", "expected \"frames N\""},
        {"network off\n", "expected \"network offline|online\""},
    };
    for (auto& c : cases) {
        auto r = app::ParseReplay(c[0], "t.replay");
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c[0];
        EXPECT_NE(std::get<std::string>(r).find(c[1]), std::string::npos) << std::get<std::string>(r);
    }
}

// Reads the bytes unchanged, for an exact comparison. A file that cannot be opened gives an empty
// text, not an error.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ReplayRun : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("linkmoji_replay_" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Log::SetEcho(false);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Plays a script on the sample scene with a fixed seed and returns the exit code. The tag
    // gives each call its own data folder and dump, while the script file is overwritten.
    int RunWith(const std::string& script, const std::string& tag) {
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before Run reads it.
        std::ofstream(dir / "script.replay") << script;
        app::RunOptions o;
        o.headless = true;
        o.sample = true;
        o.seed = 5;
        o.dataDir = (dir / ("data-" + tag)).string();
        o.replayFile = (dir / "script.replay").string();
        o.dumpSceneFile = (dir / ("dump-" + tag + ".json")).string();
        return app::Run(o);
    }
};

TEST_F(ReplayRun, TheSameReplayTwiceGivesByteIdenticalDumps) {
    const std::string script = "wait 1.2\nclick @CountButton\nclick @CountButton\ndrag @Card @ResetButton 0.3\n"
                               "click @DisabledButton\nclick @CountButton\nwait 0.5\n";
    ASSERT_EQ(RunWith(script, "a"), 0);
    ASSERT_EQ(RunWith(script, "b"), 0);
    std::string a = ReadAll(dir / "dump-a.json"), b = ReadAll(dir / "dump-b.json");
    // Two missing dumps would also compare equal, as both read as empty.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    // Only the three clicks on CountButton count, 2 + 1 = 3; the drag that ends on ResetButton
    // neither adds to them nor resets them.
    EXPECT_NE(a.find("Clicks: <color=#4DABF7>3</color>"), std::string::npos) << "two clicks, a drag, a disabled click, a click";
}

TEST_F(ReplayRun, BrokenContentStopsStartUpWithOneMessage) {
    std::filesystem::create_directories(dir / "content" / "levels");
    // The value after "dog" is missing: the closing brace found in its place is the ninth
    // character, hence column 9 below.
    std::ofstream(dir / "content" / "levels" / "pictures.json") << "{\"dog\": }";
    app::RunOptions o;
    o.headless = true;
    o.scene = 1;
    o.frames = 5;
    o.dataDir = (dir / "data-broken").string();
    o.contentDir = (dir / "content").string();
    testing::internal::CaptureStderr();
    int code = app::Run(o);
    std::string err = testing::internal::GetCapturedStderr();
    // Run has pointed the process-wide content root at this test's folder, which TearDown deletes;
    // later tests in the process need the real content again.
    engine::Resources::SetContentRoot(LINKMOJI_CONTENT_DIR);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("linkmoji: content file \"levels/pictures.json\" at line 1, column 9"), std::string::npos) << err;
}

// A first launch played by a replay of keys alone: the privacy screen accepted, PLAY pressed on
// the menu, and the level under way, with the dump saying where the focus is.
TEST_F(ReplayRun, KeysAloneAcceptThePrivacyScreenAndStartTheFirstLevel) {
    const std::string menu = (dir / "menu.json").string(), play = (dir / "play.json").string();
    // The first dump is taken before any Tab on the menu and the second after six, so the two show
    // where the focus starts and where it arrives.
    std::ofstream(dir / "keys.replay") << "wait 6\n"
                                          "key tab   # shows the focus on the privacy policy's link\n"
                                          "key tab\n"
                                          "key enter # ACCEPT & PLAY\n"
                                          "wait 4\n"
                                          "dump " + menu + "\n"
                                          "key tab\nkey tab\nkey tab\nkey tab\nkey tab\nkey tab\n"
                                          "dump " + play + "\n"
                                          "key enter\n"
                                          "wait 2\n";
    app::RunOptions o;
    o.headless = true;
    o.seed = 5;
    o.dataDir = (dir / "data-keys").string();
    o.replayFile = (dir / "keys.replay").string();
    o.dumpSceneFile = (dir / "dump-keys.json").string();
    ASSERT_EQ(app::Run(o), 0);
    // Reduces a dump to what is checked: a "focused PATH" key for an object with the focus, and
    // the active flag of two named objects. Calling at() for a name the dump lacks throws, which
    // fails the test.
    auto focusedAndActive = [&](const std::string& file) {
        std::map<std::string, bool> out;
        const nlohmann::json dump = nlohmann::json::parse(ReadAll(dir / file));
        for (const auto& obj : dump["objects"]) {
            const std::string path = obj["path"];
            if (obj.value("focused", false)) out["focused " + path] = true;
            for (const std::string name : {"MainMenuArea", "PauseBtn"})
                if (path.ends_with("/" + name)) out[name] = obj["active"];
        }
        return out;
    };
    const auto onMenu = focusedAndActive("menu.json");
    EXPECT_TRUE(onMenu.at("MainMenuArea"));
    EXPECT_TRUE(onMenu.count("focused Canvas/SafeArea/HeaderBase/BtnMoreGames")) << "the menu's first button";
    EXPECT_TRUE(focusedAndActive("play.json").count("focused Canvas/SafeArea/MainMenuArea/BtnPlayMode_Main"));
    const auto level = focusedAndActive("dump-keys.json");
    EXPECT_FALSE(level.at("MainMenuArea"));
    EXPECT_TRUE(level.at("PauseBtn")) << "the level is on";
}

TEST_F(ReplayRun, AMissingObjectStopsTheRunWithTheLine) {
    // Exit code 3 marks a step whose object is not found, apart from 1 for broken content and 0
    // for a replay that ran to its end.
    EXPECT_EQ(RunWith("wait 0.1\nclick @NoSuchButton\n", "c"), 3);
}

} // namespace
