#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

#include "app/run_options.hpp"
#include "app/runner.hpp"
#include "engine/core/log.hpp"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kLevels = 5; // the sanitizers slow every frame; the first five still cover sleepers and sinks
#else
constexpr int kLevels = 48;
#endif

// A fresh player wins the drag levels in a row, carving each one through pointer drags only,
// and is paid 100 coins for each.
TEST(DragAutoPlayer, WinsTheDragLevelsInARowAndIsPaidForEach) {
    const auto dir = std::filesystem::temp_directory_path() / ("linkmoji-autoplay-drag-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::RunOptions o;
    o.headless = true;
    o.seed = 4;
    o.dataDir = dir.string();
    o.autoplayDragLevels = kLevels;
    testing::internal::CaptureStdout();
    const int code = app::Run(o);
    const std::string out = testing::internal::GetCapturedStdout();
    engine::Log::SetEcho(false);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(code, 0) << out;

    std::regex line(R"(autoplay-drag: level (\d+) \((\d+) balls in\): won, \+100 coins, balance (\d+))");
    int expected = 1, balance = -1;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        SCOPED_TRACE((*it)[0].str());
        EXPECT_EQ(std::stoi((*it)[1]), expected) << "levels in a row";
        const int now = std::stoi((*it)[3]);
        if (balance >= 0) {
            EXPECT_EQ(now, balance + 100);
        }
        balance = now;
        ++expected;
    }
    EXPECT_EQ(expected, kLevels + 1) << out;
    EXPECT_NE(out.find("autoplay-drag: " + std::to_string(kLevels) + " of " + std::to_string(kLevels) + " levels won (0 lost)"),
              std::string::npos)
        << out;
}

} // namespace
