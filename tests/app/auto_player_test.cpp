#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers a run is slow: a returning player from level 10 meets every style by 26.
constexpr int kFirstLevel = 10, kLevels = 17;
#else
// A fresh player; every style has had its first level by level 26.
constexpr int kFirstLevel = 1, kLevels = 30;
#endif

// The player plays the catalogue's levels by itself, through the pointer only.
TEST(AutoPlayer, WinsEveryLevelInARowThroughEveryStyle) {
    const auto dir = std::filesystem::temp_directory_path() / ("linkmoji-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    if (kFirstLevel > 1) {
        ASSERT_TRUE(engine::PlayerPrefs::UseFile(dir));
        engine::PlayerPrefs::SetInt("IniSystemsValues", 1);
        engine::PlayerPrefs::SetInt("_Level", kFirstLevel);
        engine::PlayerPrefs::SetInt("Gold_", 10000);
        engine::PlayerPrefs::UseMemory();
    }
    app::RunOptions o;
    o.headless = true;
    o.seed = 7;
    o.dataDir = dir.string();
    o.autoplayLevels = kLevels;
    testing::internal::CaptureStdout();
    const int code = app::Run(o);
    const std::string out = testing::internal::GetCapturedStdout();
    engine::Log::SetEcho(false);
    // What the analytics services received: a start and a win for each level played, in order.
    std::vector<std::string> progression;
    {
        std::ifstream sent(dir / "analytics.jsonl");
        for (std::string l; std::getline(sent, l);) {
            const auto e = nlohmann::json::parse(l, nullptr, false);
            if (!e.is_discarded() && e.value("event", "") == "progression")
                progression.push_back(e["fields"]["progression01"].get<std::string>());
        }
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(code, 0) << out;
    std::vector<std::string> expectedEvents;
    for (int n = kFirstLevel; n < kFirstLevel + kLevels; ++n) {
        expectedEvents.push_back("Start_Level_" + std::to_string(n) + "_normal");
        expectedEvents.push_back("Win_Level_" + std::to_string(n) + "_normal");
    }
    // The run may end just after the next level has opened.
    if (progression.size() == expectedEvents.size() + 1 &&
        progression.back() == "Start_Level_" + std::to_string(kFirstLevel + kLevels) + "_normal")
        progression.pop_back();
    EXPECT_EQ(progression, expectedEvents);

    std::regex line(R"(autoplay: level (\d+) \(([a-z -]+), \d+ \w+\): (won|lost))");
    std::set<std::string> styles;
    int expected = kFirstLevel;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        EXPECT_EQ(std::stoi((*it)[1]), expected) << "levels in a row";
        EXPECT_EQ((*it)[3], "won") << (*it)[0];
        styles.insert((*it)[2]);
        ++expected;
    }
    EXPECT_EQ(expected, kFirstLevel + kLevels) << out;
    EXPECT_EQ(styles, (std::set<std::string>{"normal", "three-connect", "box match", "row match", "dark match", "hide and show",
                                             "arrow open"}));
}

} // namespace

namespace {

// With the modes opening early the player meets the new-mode popups and plays on past them.
TEST(AutoPlayer, PlaysOnPastTheNewModePopups) {
    const auto dir = std::filesystem::temp_directory_path() / ("linkmoji-autoplay-modes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto server = dir / "server.json";
    {
        std::ofstream(server) << R"({"DragModeLevel": 1, "ConnectModeLevel": 2, "Showmodepopup": true})";
    }
    app::RunOptions o;
    o.headless = true;
    o.seed = 3;
    o.dataDir = (dir / "data").string();
    o.remoteConfigFile = server.string();
    o.autoplayLevels = 3;
    testing::internal::CaptureStdout();
    const int code = app::Run(o);
    const std::string out = testing::internal::GetCapturedStdout();
    engine::Log::SetEcho(false);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("autoplay: 3 of 3 levels played"), std::string::npos) << out;
}

} // namespace
