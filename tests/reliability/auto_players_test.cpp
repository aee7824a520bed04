#include <gtest/gtest.h>

#include <regex>

#include "child_process.hpp"
#include "store_reader.hpp"

namespace reliability {
namespace {
namespace fs = std::filesystem;

struct AutoPlayCase {
    const char* name;
    std::vector<std::string> args;
    const char* finished; ///< the summary line of a run that did all it was asked
};

struct AdsCase {
    AutoPlayCase player;
    const char* ads;
};

void PrintTo(const AdsCase& c, std::ostream* os) { *os << c.player.name << "_" << c.ads; }

// Enough levels of each mode to meet its interstitials and, in the main mode, every kind of
// end-of-level video offer.
const AutoPlayCase kPlayers[] = {
    {"Main", {"--autoplay", "30"}, "autoplay: 30 of 30 levels played"},
    {"Challenge", {"--autoplay-challenge", "6"}, "autoplay: 6 of 6 challenges won"},
    {"Drag", {"--autoplay-drag", "3"}, "autoplay-drag: 3 of 3 levels won"},
    {"Connect", {"--autoplay-connect", "8"}, "autoplay-connect: 8 of 8 levels won"},
};

std::vector<AdsCase> EveryPlayerWithEveryAdsValue() {
    std::vector<AdsCase> cases;
    for (const AutoPlayCase& p : kPlayers)
        for (const char* ads : {"watch", "skip", "none"}) cases.push_back({p, ads});
    return cases;
}

class AutoPlayersWithEveryAdsValue : public ::testing::TestWithParam<AdsCase> {};

// With --ads watch the main auto-player took the win screen's video and never counted the level
// (it played on to exit 5 after "0 of 30"); with --ads none nobody closed an interstitial and
// every auto-player waited under it for good. Each must finish what it was asked and exit 0.
TEST_P(AutoPlayersWithEveryAdsValue, FinishEveryLevelAskedForAndExitZero) {
    const AdsCase& c = GetParam();
    TempFolder folder("autoplay");
    std::vector<std::string> args{"--headless", "--data-dir", (folder.Path() / "data").string(), "--ads", c.ads};
    args.insert(args.end(), c.player.args.begin(), c.player.args.end());
    const ChildResult r = ChildProcess::Run(args, std::chrono::seconds(kSanitized ? 600 : 120));
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find(c.player.finished), std::string::npos) << r.out << r.err;
    if (std::string(c.player.name) != "Main") return;

    EXPECT_EQ(ReadStore(folder.Path() / "data").Int("_Level"), 31) << "every level counted was won once";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(videos: (\d+) asked for, (\d+) watched to the end, (\d+) paid)")))
        << r.out;
    const int asked = std::stoi(m[1]), watched = std::stoi(m[2]), paid = std::stoi(m[3]);
    const std::string ads = c.ads;
    if (ads == "watch") {
        EXPECT_GT(asked, 0);
        EXPECT_EQ(watched, asked) << "every offer taken was watched to the end";
        EXPECT_EQ(paid, asked);
    } else if (ads == "skip") {
        EXPECT_GT(asked, 0) << "offers are taken and closed at once";
        EXPECT_EQ(paid, 0);
    } else {
        EXPECT_EQ(asked, 0) << "without a viewer the offers are declined";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoPlayersWithEveryAdsValue, ::testing::ValuesIn(EveryPlayerWithEveryAdsValue()),
                         [](const auto& info) { return std::string(info.param.player.name) + "_" + info.param.ads; });

struct LevelCase {
    const char* name;
    int stored;   ///< the player's main-mode level before the run
    int expected; ///< after it
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class ChallengeAutoPlayerLevel : public ::testing::TestWithParam<LevelCase> {};

// The challenge auto-player read the level before the store was loaded and moved a player on
// level 161 down to 21 (the level that opens challenge 2). It may move a player up, never down.
TEST_P(ChallengeAutoPlayerLevel, MovesAPlayerUpToOpenTheChallengesButNeverDown) {
    const LevelCase& c = GetParam();
    TempFolder folder("challenge_level");
    const fs::path dir = folder.Path() / "data";
    ASSERT_EQ(ChildProcess::Run({"--headless", "--data-dir", dir.string(), "--frames", "3"}).exitCode, 0);
    ASSERT_TRUE(ExecOnStore(dir, "UPDATE prefs SET value = " + std::to_string(c.stored) + " WHERE key = '_Level'"));

    const ChildResult r = ChildProcess::Run({"--headless", "--data-dir", dir.string(), "--autoplay-challenge", "2"},
                                            std::chrono::seconds(kSanitized ? 300 : 60));
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("autoplay: 2 of 2 challenges won"), std::string::npos) << r.out;
    EXPECT_EQ(ReadStore(dir).Int("_Level"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChallengeAutoPlayerLevel,
                         ::testing::Values(LevelCase{"BelowTheChallengesMovesUp", 3, 21},
                                           LevelCase{"FarAboveThemStays", 161, 161}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace reliability
