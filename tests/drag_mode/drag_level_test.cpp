/*
 * Loads drag levels from files written on the spot and checks that a faulty one is left out with a
 * helpful message while its good neighbour still loads. The fixture points the global content root
 * at a temporary folder and puts the former root back afterwards. The parameterised suite pairs
 * one valid file with one bad file per case; the remaining tests cover unparsable JSON and the
 * query for solid ground.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "drag_mode/drag_level.hpp"
#include "engine/core/resources.hpp"

namespace {
namespace fs = std::filesystem;
using game::DragLevel;

// The valid level that the tests share. Its rectangle stamp, centred at (0, 0.8), opens the pocket
// that the balls start in, so changing one without the other can make the level invalid.
const char* kGood = R"({ "name": "Good", "regions": [ { "y": 0, "width": 20, "height": 20,
  "stamps": [ { "type": "rectangle", "position": [0, 0.8], "size": [1.2, 0.8] } ] } ],
  "balls": [ { "count": 4, "position": [0, 1.1], "size": [0.8, 0.4] } ],
  "goal": [0, -1.6], "route": [[0, 0.6], [0, -1.0]] })";

/// A content folder of its own with drag level files written by the test.
class DragLevelFiles : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("linkmoji_drag_levels_" + std::to_string(::getpid()));
    // Read while the fixture is constructed, which is before SetUp replaces the root; reading it
    // later would save the temporary folder instead.
    fs::path saved = engine::Resources::ContentRoot();
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "drag_levels");
        engine::Resources::SetContentRoot(root);
    }
    void TearDown() override {
        engine::Resources::SetContentRoot(saved);
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following LoadAll reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / "drag_levels" / name) << text; }
};

// One faulty level. Each json must carry the name "Bad", because the test looks for that name in
// the message.
struct BadLevel {
    const char* name;
    const char* json;
    const char* says; // part of the message
};

// WithParamInterface is used because DragLevelFiles already derives from Test; TestWithParam would
// bring in a second Test base.
class BadDragLevel : public DragLevelFiles, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(BadDragLevel, IsSkippedWithAMessageNamingFileAndLevel) {
    Write("01_good.json", kGood);
    Write("02_bad.json", GetParam().json);
    const DragLevel::LoadResult r = DragLevel::LoadAll("drag_levels");
    // Fatal, since the next line indexes the first element; the same goes for the errors below.
    ASSERT_EQ(r.levels.size(), 1u);
    EXPECT_EQ(r.levels[0].name, "Good");
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("drag_levels/02_bad.json"), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find("level \"Bad\""), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find(GetParam().says), std::string::npos) << r.errors[0];
}

// The cases break one rule each, so the message can be tied to it. A ball at (0, 0) sits in the
// middle of an unstamped region, 61 balls is one above the limit, and errors of type or range are
// located by a path such as /regions/0/y.
INSTANTIATE_TEST_SUITE_P(
    Content, BadDragLevel,
    ::testing::Values(
        BadLevel{"MissingRoute",
                 R"({ "name": "Bad", "regions": [ { "y": 0 } ], "balls": [ { "count": 3, "position": [0, 3] } ],
                      "goal": [0, -3] })",
                 "field \"route\""},
        BadLevel{"BallInSolidGround",
                 R"({ "name": "Bad", "regions": [ { "y": 0 } ], "balls": [ { "count": 3, "position": [0, 0] } ],
                      "goal": [0, -3], "route": [[0, 2], [0, -2]] })",
                 "inside solid ground"},
        BadLevel{"GoalBesideTheRegions",
                 R"({ "name": "Bad", "regions": [ { "y": 0 } ], "balls": [ { "count": 3, "position": [0, 3] } ],
                      "goal": [6, -3], "route": [[0, 2], [0, -2]] })",
                 "outside them"},
        BadLevel{"GoalFarBelow",
                 R"({ "name": "Bad", "regions": [ { "y": 0 } ], "balls": [ { "count": 3, "position": [0, 3] } ],
                      "goal": [0, -30], "route": [[0, 2], [0, -2]] })",
                 "outside them"},
        BadLevel{"WrongType",
                 R"({ "name": "Bad", "regions": [ { "y": "low" } ], "balls": [ { "count": 3, "position": [0, 3] } ],
                      "goal": [0, -3], "route": [[0, 2], [0, -2]] })",
                 "/regions/0/y"},
        BadLevel{"TooManyBalls",
                 R"({ "name": "Bad", "regions": [ { "y": 0 } ], "balls": [ { "count": 61, "position": [0, 4], "size": [4, 2] } ],
                      "goal": [0, -3], "route": [[0, 2], [0, -2]] })",
                 "at most 60"},
        BadLevel{"OnlySleepingBalls",
                 R"({ "name": "Bad", "regions": [ { "y": 0 } ], "balls": [ { "count": 3, "position": [0, 3], "active": false } ],
                      "goal": [0, -3], "route": [[0, 2], [0, -2]] })",
                 "active balls"},
        // Read as an int, 4294967299 balls would wrap to 3 and the level would play.
        BadLevel{"CountBeyondAnInt",
                 R"({ "name": "Bad", "regions": [ { "y": 0 } ], "balls": [ { "count": 4294967299, "position": [0, 3] } ],
                      "goal": [0, -3], "route": [[0, 2], [0, -2]] })",
                 "/balls/0/count"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text stops before the value of name, so there is no level name to report and only the file
// is looked for.
TEST_F(DragLevelFiles, BrokenJsonIsSkippedNamingTheFile) {
    Write("01_good.json", kGood);
    Write("02_broken.json", "{ \"name\": ");
    const DragLevel::LoadResult r = DragLevel::LoadAll("drag_levels");
    ASSERT_EQ(r.levels.size(), 1u);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("drag_levels/02_broken.json"), std::string::npos) << r.errors[0];
}

TEST_F(DragLevelFiles, ABallInAStampedPocketIsInOpenSpace) {
    Write("01_good.json", kGood);
    const DragLevel::LoadResult r = DragLevel::LoadAll("drag_levels");
    ASSERT_EQ(r.levels.size(), 1u);
    const DragLevel& l = r.levels[0];
    EXPECT_FALSE(l.InSolidGround({0, 0.8f}));
    // This point is 0.8 below the stamp's centre, more than half the stamp's height of 0.8, so the
    // ground there is untouched.
    EXPECT_TRUE(l.InSolidGround({0.6f, 0.0f}));
    // Far above the region there is no ground at all, which counts as open space.
    EXPECT_FALSE(l.InSolidGround({0, 5}));
}

} // namespace
