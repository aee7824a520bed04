#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>

#include "app/runner.hpp"
#include "engine/core/log.hpp"

namespace {

// A fresh player plays the catalogue's first levels by itself, through the pointer only.
TEST(AutoPlayer, WinsEveryLevelInARowThroughEveryStyle) {
    const auto dir = std::filesystem::temp_directory_path() / ("linkmoji-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::RunOptions o;
    o.headless = true;
    o.seed = 7;
    o.dataDir = dir.string();
    // Every style has had its first level by level 26.
    o.autoplayLevels = 30;
    testing::internal::CaptureStdout();
    const int code = app::Run(o);
    const std::string out = testing::internal::GetCapturedStdout();
    engine::Log::SetEcho(false);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(code, 0) << out;

    std::regex line(R"(autoplay: level (\d+) \(([a-z -]+), \d+ \w+\): (won|lost))");
    std::set<std::string> styles;
    int expected = 1;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        EXPECT_EQ(std::stoi((*it)[1]), expected) << "levels in a row";
        EXPECT_EQ((*it)[3], "won") << (*it)[0];
        styles.insert((*it)[2]);
        ++expected;
    }
    EXPECT_EQ(expected, 31) << out;
    EXPECT_EQ(styles, (std::set<std::string>{"normal", "three-connect", "box match", "row match", "dark match", "hide and show",
                                             "arrow open"}));
}

} // namespace
