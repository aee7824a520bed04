/*
 * Checks how command-line arguments become run options: ParseCommandLine fills the RunOptions it
 * is given and returns an error text, or nothing when the arguments are good. A table of bad
 * argument lists feeds one parameterised test that looks for part of the expected text, and two
 * plain tests cover accepted options and the version text. No game is started here.
 */
#include <gtest/gtest.h>

#include <regex>

#include "app/run_options.hpp"
#include "app/version.hpp"

namespace {

// One row of the table. The message is only a part of the expected error, so a row can pin the
// option's name or its limits and leave the rest free.
struct BadArgs {
    // Becomes the test's name suffix, so gtest needs it unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, AreNamedInOneLine) {
    app::RunOptions o;
    auto err = app::ParseCommandLine(GetParam().args, o);
    // Stops here when the bad arguments were accepted, because err is dereferenced next.
    ASSERT_TRUE(err);
    EXPECT_NE(err->find(GetParam().message), std::string::npos) << *err;
}

// The limit rows sit just past an edge or far beyond it: 100001 against 100000, 0 against 1, and
// 1e8, which is 100000000, against 10000000 seconds.
INSTANTIATE_TEST_SUITE_P(All, CommandLineErrors,
                         ::testing::Values(BadArgs{"Unknown", {"--fly"}, "unknown option \"--fly\""},
                                           BadArgs{"MissingValue", {"--seed"}, "--seed needs a value"},
                                           BadArgs{"ValueLooksLikeOption", {"--data-dir", "--headless"}, "needs a value"},
                                           BadArgs{"NegativeFrames", {"--frames", "-3"}, "--frames needs"},
                                           BadArgs{"TextSeconds", {"--seconds", "soon"}, "--seconds needs"},
                                           BadArgs{"SeedTooBig", {"--seed", "99999999999"}, "--seed needs"},
                                           BadArgs{"ZeroAutoplay", {"--autoplay", "0"}, "--autoplay needs"},
                                           BadArgs{"ZeroChallenges", {"--autoplay-challenge", "0"}, "--autoplay-challenge needs"},
                                           BadArgs{"ZeroAutoplayConnect", {"--autoplay-connect", "0"}, "--autoplay-connect needs"},
                                           BadArgs{"TwoAutoPlayers", {"--autoplay", "3", "--autoplay-drag", "2"},
                                                   "--autoplay and --autoplay-drag cannot run together"},
                                           BadArgs{"SceneBesideAnAutoPlayer", {"--autoplay-connect", "2", "--scene", "1"},
                                                   "--scene cannot be given with --autoplay-connect"},
                                           BadArgs{"SampleBesideAnAutoPlayer", {"--sample", "--autoplay", "2"},
                                                   "--sample cannot be given with --autoplay"},
                                           BadArgs{"EmptyDataDir", {"--data-dir", ""}, "--data-dir needs a value, not an empty text"},
                                           BadArgs{"EmptyReplay", {"--replay", ""}, "--replay needs a value, not an empty text"},
                                           BadArgs{"SecondsBeyondTheLimit", {"--seconds", "1e8"}, "from 0 to 10000000, not \"1e8\""},
                                           BadArgs{"FramesBeyondTheIntRange", {"--frames", "3000000000"}, "from 0 to 2147483647"},
                                           BadArgs{"AutoplayBeyondTheLimit", {"--autoplay", "100001"}, "from 1 to 100000"},
                                           BadArgs{"ChallengesBeyondTheLimit", {"--autoplay-challenge", "1001"}, "from 1 to 1000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, ReadsEveryOption) {
    app::RunOptions o;
    auto err = app::ParseCommandLine({"--headless", "--seed", "7", "--seconds", "2.5", "--data-dir", "/tmp/x", "--replay",
                                      "r.txt", "--screenshot", "s.png", "--dump-scene", "d.json"},
                                     o);
    // The streamed *err is evaluated only when the assertion fails, that is, only when there is an
    // error to read.
    ASSERT_FALSE(err) << *err;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.replayFile, "r.txt");
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_EQ(o.dumpSceneFile, "d.json");
}

TEST(CommandLine, VersionIsTheReleaseAndItsRevision) {
    app::RunOptions o;
    ASSERT_FALSE(app::ParseCommandLine({"--version"}, o));
    EXPECT_TRUE(o.version);
    // regex_match must cover the whole text, so "linkmoji 1.2.3" and "linkmoji 1.2.3 (git
    // 0a1b2c-dirty)" pass, while a two-part number or trailing words do not.
    EXPECT_TRUE(std::regex_match(app::VersionText(), std::regex(R"(linkmoji \d+\.\d+\.\d+( \(git [0-9a-f]+(-dirty)?\))?)")))
        << app::VersionText();
    EXPECT_NE(app::UsageText().find("--version"), std::string::npos);
}

} // namespace
