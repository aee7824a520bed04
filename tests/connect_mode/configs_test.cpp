/*
 * Tests how connect levels get from JSON text into the Configs::TG00301 table, and then plays the
 * shipped levels. Record and Array assemble small files around a good 2 x 3 board, so a test can
 * place one bad record among good ones and see that just that one is skipped. The table, the log
 * and the content root are shared by the whole process, so the fixtures reset what they use. The
 * ShippedLevels tests combine the loaded table with the recording board model to show that the
 * levels can be won.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "board_fixture.hpp"
#include "connect_mode/configs.hpp"
#include "connect_mode/level_check.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "support/error_rule.hpp"

namespace game::testing {
namespace {

// The defaults fit kRows: 2 rows, 3 columns and 2 colours. The maps text is inserted without
// escaping.
std::string Record(int id, const std::string& maps, int row = 2, int col = 3, int target = 2, int award = 0) {
    std::ostringstream s;
    s << "{\"ID\":" << id << ",\"Next\":0,\"Level\":1,\"G003\":3,\"Row\":" << row << ",\"Col\":" << col
      << ",\"Target\":" << target << ",\"Maps\":\"" << maps << "\",\"Award\":" << award << "}";
    return s.str();
}
/// The records as the file's JSON array.
std::string Array(std::initializer_list<std::string> records, const char* between = ",") {
    std::string s = "[";
    for (const std::string& r : records) {
        // A length above 1 means that a record already follows the opening bracket. The separator
        // can be changed so that a test can put records on separate lines.
        if (s.size() > 1) s += between;
        s += r;
    }
    s += ']';
    return s;
}

// 2 × 3, colour 1 along the top row, colour 2 along the bottom row.
const std::string kRows = "[[1,0],[1,1],[1,0],[2,0],[2,1],[2,0]]";

class ConnectLevels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override {
        Configs::TG00301.clear();
        // Puts the root back for the tests that follow one that redirected it.
        engine::Resources::SetContentRoot(LINKMOJI_CONTENT_DIR);
    }
    // Returns the keys in table order, so comparisons also check the order of the levels.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, level] : Configs::TG00301.Entries()) keys.push_back(key);
        return keys;
    }
};

struct BadRecord {
    const char* name;
    std::string record;
    const char* reported;
};

// Takes just the parameter interface, because TestWithParam would bring in a second
// ::testing::Test base beside the one from ConnectLevels.
class ConnectLevelsBadRecord : public ConnectLevels, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(ConnectLevelsBadRecord, IsReportedWithItsIdAndSkipped) {
    testing_support::ExpectedError skipped("level \"2\" skipped", 1);
    // The bad record stands between two good ones, which shows that reading goes on after it and
    // that the neighbours keep their order.
    const std::string text = Array({Record(1, kRows), GetParam().record, Record(3, kRows)});
    EXPECT_EQ(Configs::LoadFromText(text, "Config/G00301"), 2u);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(engine::Log::Count("skipped"), 1);
    EXPECT_TRUE(engine::Log::Contains("level \"2\" skipped")) << engine::Log::Lines().back();
    EXPECT_TRUE(engine::Log::Contains(GetParam().reported)) << engine::Log::Lines().back();
}

// A cell is [colour, order]: order 0 marks a colour's two dots, and 1, 2 and so on number the
// cells between them. So [1,0],[1,2],[1,0] lacks order 1, and three cells of [1,0] make three
// dots. Colour 3 is out of range because Target is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectLevelsBadRecord,
    ::testing::Values(
        BadRecord{"maps_not_a_list", Record(2, "1,0,1,1"), "Maps does not parse"},
        BadRecord{"maps_not_numbers", Record(2, "[[1,0],[1,x],[1,0],[2,0],[2,1],[2,0]]"), "cell 1"},
        BadRecord{"maps_with_blanks", Record(2, "[[1,0], [1,1],[1,0],[2,0],[2,1],[2,0]]"), "Maps does not parse"},
        BadRecord{"too_few_cells", Record(2, "[[1,0],[1,1],[1,0],[2,0],[2,0]]"), "Row x Col is 6"},
        BadRecord{"three_dots", Record(2, "[[1,0],[1,0],[1,0],[2,0],[2,1],[2,0]]"), "colour 1 has 3 dots"},
        BadRecord{"one_dot", Record(2, "[[1,0],[1,1],[1,2],[2,0],[2,1],[2,0]]"), "colour 1 has 1 dots"},
        BadRecord{"colour_out_of_range", Record(2, "[[1,0],[1,1],[1,0],[3,0],[3,1],[3,0]]"), "colour 3"},
        BadRecord{"free_cell", Record(2, "[[1,0],[0,0],[1,0],[2,0],[2,1],[2,0]]"), "colour 0"},
        BadRecord{"order_gap", Record(2, "[[1,0],[1,2],[1,0],[2,0],[2,1],[2,0]]"), "numbered"},
        // Colour 1's order-1 cell (4) does not touch either of its dots.
        BadRecord{"not_one_path", Record(2, "[[1,0],[2,1],[1,0],[2,0],[1,1],[2,0]]"), "not one path"},
        BadRecord{"zero_rows", Record(2, "[[1,0]]", 0, 3), "Row 0"},
        BadRecord{"text_for_a_number",
                  "{\"ID\":2,\"Row\":\"two\",\"Col\":3,\"Target\":2,\"Maps\":\"" + kRows + "\"}", "Row"},
        // Read as an int, 1e120 is undefined behaviour and 4294967298 wraps to a playable 2.
        BadRecord{"number_beyond_an_int",
                  "{\"ID\":2,\"Row\":1e120,\"Col\":3,\"Target\":2,\"Maps\":\"" + kRows + "\"}", "field /Row"},
        BadRecord{"whole_number_beyond_an_int",
                  "{\"ID\":2,\"Row\":4294967298,\"Col\":3,\"Target\":2,\"Maps\":\"" + kRows + "\"}",
                  "a number from -2147483648 to 2147483647, not 4294967298"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectLevels, ARecordThatIsNotAnObjectIsNamedByItsPlace) {
    testing_support::ExpectedError skipped("record 2 skipped", 1);
    // 42 is valid JSON, so the file still parses, but the value has no ID to report and is named
    // by its place, counted from one.
    EXPECT_EQ(Configs::LoadFromText(Array({Record(1, kRows), "42", Record(3, kRows)}), "Config/G00301"), 2u);
    EXPECT_TRUE(engine::Log::Contains("record 2 skipped"));
}

TEST_F(ConnectLevels, ALaterRecordWithTheSameIdReplacesTheEarlierInPlace) {
    const std::string text =
        Array({Record(5, kRows, 2, 3, 2, 10), Record(6, kRows), Record(5, kRows, 2, 3, 2, 99)});
    // Three good records give 2, so the result counts the levels in the table and not the records
    // read.
    EXPECT_EQ(Configs::LoadFromText(text, "Config/G00301"), 2u);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"5", "6"}));
    // The award is the one difference between the two records with ID 5, so 99 shows that the
    // later one won.
    EXPECT_EQ(Configs::TG00301.Find("5")->Award, 99);
    // A bad duplicate does not push out the good record.
    testing_support::ExpectedError skipped("level \"5\" skipped", 1);
    // The last record has one cell where 2 x 3 needs 6, so it is rejected before it can replace
    // the first.
    const std::string bad = Array({Record(5, kRows), Record(6, kRows), Record(5, "[[1,0]]")});
    EXPECT_EQ(Configs::LoadFromText(bad, "Config/G00301"), 2u);
    EXPECT_TRUE(Configs::TG00301.Contains("5"));
}

TEST_F(ConnectLevels, AMalformedFileEmptiesTheTableAndSaysWhere) {
    // Two loads below fail, the broken text and the object, and each gives this message once.
    testing_support::ExpectedError malformed("no connect level can be played", 2);
    // Fills the table first, so that the failed load can be seen to empty it.
    Configs::LoadFromText(Array({Record(1, kRows), Record(2, kRows)}), "Config/G00301");
    ASSERT_EQ(Configs::TG00301.size(), 2u);
    EXPECT_EQ(Configs::LoadFromText(Array({Record(1, kRows), "{\"ID\": }"}, ",\n"), "Config/G00301"), 0u);
    EXPECT_TRUE(Configs::TG00301.empty());
    EXPECT_TRUE(engine::Log::Contains("Config/G00301\" at line 2"));
    EXPECT_EQ(Configs::LoadFromText("{\"ID\":1}", "Config/G00301"), 0u) << "an object, not an array";
}

TEST_F(ConnectLevels, FewerThanTwoPlayableLevelsIsReported) {
    testing_support::ExpectedError tooFew("needs at least 2", 1);
    // The single level stays in the table and is counted, although it is too few to satisfy the
    // minimum.
    EXPECT_EQ(Configs::LoadFromText(Array({Record(1, kRows)}), "Config/G00301"), 1u);
    EXPECT_TRUE(engine::Log::Contains("needs at least 2"));
}

TEST_F(ConnectLevels, AMissingFileIsReported) {
    // The process id keeps test runs at the same time from sharing the folder.
    const auto dir = std::filesystem::temp_directory_path() / ("linkmoji_no_connect_levels_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Resources::SetContentRoot(dir);
    {
        // The inner block limits the expectation to this one load.
        testing_support::ExpectedError missing("is missing or unreadable", 1);
        EXPECT_EQ(Configs::LoadConfig(), 0u);
    }
    EXPECT_TRUE(engine::Log::Contains("missing or unreadable"));
    std::filesystem::remove_all(dir);
}

// The shipped level file.

class ShippedLevels : public BoardFixture {
protected:
    void SetUp() override {
        // Comes first because it clears the log. Anything LoadConfig writes afterwards is then
        // still there when a test looks for skipped levels.
        BoardFixture::SetUp();
        engine::Resources::SetContentRoot(LINKMOJI_CONTENT_DIR);
        count = Configs::LoadConfig();
    }
    size_t count = 0;
};

TEST_F(ShippedLevels, HoldTwoHundredCheckedLevelsFromFiveToTenGrowingInSize) {
    EXPECT_GE(count, 200u);
    EXPECT_FALSE(engine::Log::Contains("skipped"));
    int lastSide = 5;
    for (const auto& [key, level] : Configs::TG00301.Entries()) {
        EXPECT_EQ(level.Row, level.Col) << key;
        // Compared with the level before it, so sizes may repeat but not shrink. The starting
        // value of 5 sets the lower limit for the first level.
        EXPECT_GE(level.Row, lastSide) << key;
        EXPECT_LE(level.Row, 10) << key;
        EXPECT_LE(level.Target, 12) << key << ": the palette has twelve colours";
        lastSide = level.Row;
    }
    const auto& first = Configs::TG00301.Entries().front().second;
    EXPECT_EQ(first.Maps, kGuideMaps) << "the novice guide is written for this board";
    EXPECT_EQ(Configs::TG00301.Entries().back().second.Row, 10);
}

TEST_F(ShippedLevels, EveryLevelIsWonBySolvingItColourByColour) {
    ASSERT_GE(count, 2u);
    // Works on a copy, so the loop does not depend on the table staying unchanged while levels are
    // played.
    const std::vector<std::pair<std::string, LevelModel>> entries = Configs::TG00301.Entries();
    for (const auto& [key, level] : entries) {
        // The model and its counters serve all levels in turn, so the count restarts for each.
        victories = 0;
        model.StartNewGame(level.ID);
        ASSERT_EQ(int(model.Maps().size()), level.Row * level.Col) << key;
        int rounds = 0;
        // Allows one round more than there are colours. A level that does not finish then stops at
        // Target + 1 and fails the comparison below instead of looping forever.
        while (!model.SolveAllFinished() && rounds <= level.Target) {
            model.SolveAllRound();
            ++rounds;
        }
        EXPECT_TRUE(model.IsGameWon) << "level " << key;
        EXPECT_EQ(rounds, level.Target) << "level " << key;
        EXPECT_EQ(victories, 1) << "level " << key;
    }
}

TEST_F(ShippedLevels, FirstLevelPlaysThroughTheNoviceGuide) {
    model.StartNewGame(std::stoi(Configs::TG00301.Entries().front().first));
    model.StartNoviceGuide(0);
    // The steps name corners, not each cell: 19, 24, 20, 15 stands for 19, 24, 23, 22, 21, 20, 15,
    // which is colour 1 on the guide board. The model has to fill in the straight run from 24 to
    // 20.
    DragOn(model.CheckClickPos(At(19)), {24, 20, 15});
    DragOn(model.CheckClickPos(At(16)), {6, 8});
    DragOn(model.CheckClickPos(At(13)), {14, 4, 0, 10});
    // The four strokes cover 7 + 5 + 10 + 3 = 25 cells, the whole 5 x 5 board, so the win comes
    // with this last one.
    DragOn(model.CheckClickPos(At(12)), {17, 18});
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(model.mask_isInGuide, -1);
}

} // namespace
} // namespace game::testing
