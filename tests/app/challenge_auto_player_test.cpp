#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <unistd.h>

#include "app/run_options.hpp"
#include "app/runner.hpp"
#include "engine/core/log.hpp"

namespace {

// A fresh player, moved up to the level that opens every challenge, wins challenges 1..15 in a
// row through the pointer only, from the menu's list and then from the level screen's.
// Plays challenges 1..count for a fresh player; returns the exit code and what was printed.
std::pair<int, std::string> Autoplay(int count) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("linkmoji-autoplay-challenge-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::RunOptions o;
    o.headless = true;
    o.seed = 11;
    o.dataDir = dir.string();
    o.autoplayChallenges = count;
    testing::internal::CaptureStdout();
    const int code = app::Run(o);
    const std::string out = testing::internal::GetCapturedStdout();
    engine::Log::SetEcho(false);
    std::filesystem::remove_all(dir);
    return {code, out};
}

TEST(ChallengeAutoPlayer, WinsEveryChallengeInOrderAndPaysEachWin) {
    const auto [code, out] = Autoplay(15);
    EXPECT_EQ(code, 0) << out;

    std::regex line(
        R"(autoplay: challenge (\d+) \("[^"]+", ([45]) chains\): fee (\d+), (\d+) links, (won|lost)[^\n]*balance (\d+))");
    int expected = 1, balance = 10000;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        SCOPED_TRACE((*it)[0].str());
        EXPECT_EQ(std::stoi((*it)[1]), expected) << "challenges in a row";
        EXPECT_EQ((*it)[5], "won");
        EXPECT_EQ(std::stoi((*it)[3]), 100 + 50 * (expected - 1));
        const int chains = std::stoi((*it)[2]);
        EXPECT_EQ(std::stoi((*it)[4]), chains * (chains - 1));
        balance += 300 - std::stoi((*it)[3]);
        EXPECT_EQ(std::stoi((*it)[6]), balance);
        ++expected;
    }
    EXPECT_EQ(expected, 16) << out;
    EXPECT_NE(out.find("autoplay: 15 of 15 challenges won"), std::string::npos) << out;
}

// Past the first few dozen the fees (100, 150, ...) outgrow the 300 a win pays, so a fresh
// player's 10000 coins run out at the 25th: the auto-player gives the difference up front.
TEST(ChallengeAutoPlayer, AFreshPlayerCanPayForEveryShippedChallenge) {
    const auto [code, out] = Autoplay(45);
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("autoplay: 45 of 45 challenges won"), std::string::npos) << out;
    EXPECT_EQ(out.find(" coins, the balance is "), std::string::npos) << out;
}

} // namespace
