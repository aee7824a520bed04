/*
 * Lets the app play 15 challenges headless and checks the lines it prints for order, result, fee,
 * links and coin balance. Standard output is captured around app::Run, so the run's own report is
 * the evidence and is shown when a check fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

#include "app/run_options.hpp"
#include "app/runner.hpp"
#include "engine/core/log.hpp"

namespace {

// A fresh player, moved up to the level that opens every challenge, wins challenges 1..15 in a
// row through the pointer only, from the menu's list and then from the level screen's.
TEST(ChallengeAutoPlayer, WinsEveryChallengeInOrderAndPaysEachWin) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("linkmoji-autoplay-challenge-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::RunOptions o;
    o.headless = true;
    o.seed = 11;
    o.dataDir = dir.string();
    o.autoplayChallenges = 15;
    testing::internal::CaptureStdout();
    const int code = app::Run(o);
    const std::string out = testing::internal::GetCapturedStdout();
    engine::Log::SetEcho(false);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(code, 0) << out;

    // The groups are challenge number, chains, fee, links, result and balance, in that order.
    std::regex line(
        R"(autoplay: challenge (\d+) \("[^"]+", ([45]) chains\): fee (\d+), (\d+) links, (won|lost)[^\n]*balance (\d+))");
    int expected = 1, balance = 10000;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        SCOPED_TRACE((*it)[0].str());
        EXPECT_EQ(std::stoi((*it)[1]), expected) << "challenges in a row";
        EXPECT_EQ((*it)[5], "won");
        // The fee starts at 100 and grows by 50: 150 for the second challenge, 800 for the
        // fifteenth.
        EXPECT_EQ(std::stoi((*it)[3]), 100 + 50 * (expected - 1));
        const int chains = std::stoi((*it)[2]);
        // 4 chains need 12 links, 5 chains need 20.
        EXPECT_EQ(std::stoi((*it)[4]), chains * (chains - 1));
        // A win pays 300 less the fee: the first leaves 10200, the fifth changes nothing, the
        // sixth costs 50.
        balance += 300 - std::stoi((*it)[3]);
        EXPECT_EQ(std::stoi((*it)[6]), balance);
        ++expected;
    }
    // Catches missing lines, since the loop checks nothing when nothing matches.
    EXPECT_EQ(expected, 16) << out;
    EXPECT_NE(out.find("autoplay: 15 of 15 challenges won"), std::string::npos) << out;
}

} // namespace
