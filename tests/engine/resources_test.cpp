/*
 * Checks how JSON text becomes typed records and how failures are reported. ParseJson turns text
 * into a JSON value, FromJson converts that into C++ types, and both get a file name that ends up
 * in the ContentError they throw. Sound input is compared field by field, while broken input must
 * throw an error carrying the file, the place and what was expected. The later cases cover numbers
 * out of range, bad UTF-8 and the nesting limit.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.hpp"

namespace {

struct Record {
    std::string Name;
    int Count = 3;
    std::vector<std::string> Items;
};
// Generates the conversion functions in Record's own namespace, where argument-dependent lookup
// finds them. A key absent from the JSON takes its value from a default-constructed Record, which
// is why Count stays 3.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, Name, Count, Items)

TEST(Resources, FillsRecordsByFieldNameAndKeepsDefaultsOfMissingFields) {
    auto j = engine::Resources::ParseJson(R"({"Name":"apple","Items":["a","b"]})", "mem.json");
    auto r = engine::Resources::FromJson<Record>(j, "mem.json");
    EXPECT_EQ(r.Name, "apple");
    EXPECT_EQ(r.Count, 3);
    EXPECT_EQ(r.Items.size(), 2u);
}

TEST(Resources, SyntaxErrorNamesFileLineAndColumn) {
    try {
        engine::Resources::ParseJson("{\n  \"Name\": \"x\",\n  oops\n}", "levels.json");
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.File(), "levels.json");
        // The stray word follows two spaces on the third line, hence column 3; both counts start
        // at 1.
        EXPECT_EQ(e.Place(), "line 3, column 3");
        EXPECT_NE(std::string(e.what()).find("levels.json"), std::string::npos);
    }
}

TEST(Resources, WrongTypeNamesTheFieldPath) {
    auto j = engine::Resources::ParseJson(R"([{"Name":"a"},{"Name":5}])", "sets.json");
    try {
        engine::Resources::FromJson<std::vector<Record>>(j, "sets.json");
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        // The path is a JSON pointer with indexes from zero: the first element converts, the
        // second holds a number where Name needs text.
        EXPECT_EQ(e.Place(), "field /1/Name");
        EXPECT_NE(e.Expected().find("string"), std::string::npos) << e.Expected();
    }
}

TEST(Resources, PathsCannotLeaveTheContentFolder) {
    // Climbing out with "..", an absolute path and a missing file all give an empty result, not an
    // exception.
    EXPECT_FALSE(engine::Resources::Find("../CMakeLists.txt"));
    EXPECT_FALSE(engine::Resources::Find("/etc/passwd"));
    EXPECT_FALSE(engine::Resources::LoadText("no/such/file"));
}

} // namespace

namespace {

// Builds arrays inside each other: a depth of 2 gives "[[]]".
std::string Nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

struct BadJsonCase {
    const char* name;
    std::string text;
    std::string place;    // expected place, or empty for any
    std::string expected; // part of what was expected
};

// GoogleTest finds this by argument-dependent lookup and prints the short name in place of the
// text, which reaches 200,000 characters in one case.
void PrintTo(const BadJsonCase& c, std::ostream* os) { *os << c.name; }

class BadJson : public ::testing::TestWithParam<BadJsonCase> {};

// Each of these aborted the game or overflowed its stack before: every library failure must
// become the one content message naming the file and the place.
TEST_P(BadJson, BecomesAContentErrorNamingFileAndPlace) {
    const BadJsonCase& c = GetParam();
    try {
        engine::Resources::ParseJson(c.text, "bad.json");
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.File(), "bad.json");
        if (!c.place.empty()) {
            EXPECT_EQ(e.Place(), c.place);
        }
        EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
    }
}

// Places point at the start of the offending number: in the second line of the first case, two
// spaces, the quoted key, a colon and a space fill columns 1 to 11, so 1e400 starts at 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadJson,
    ::testing::Values(BadJsonCase{"NumberBeyondDouble", "{\n  \"Coins\": 1e400\n}", "line 2, column 12", "1e400"},
                      BadJsonCase{"NegativeNumberBeyondDouble", "[-1e999]", "line 1, column 2", "-1e999"},
                      BadJsonCase{"NestedHundredThousandDeep", Nested(100000), "", "nested at most 100 deep"},
                      BadJsonCase{"ObjectsNestedTooDeep", [] {
                                      std::string s;
                                      for (int i = 0; i < 150; ++i) s += "{\"a\":";
                                      return s + "1" + std::string(150, '}');
                                  }(), "", "nested at most"},
                      BadJsonCase{"InvalidUtf8", "[\"\xff\"]", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Resources, NestingUpToTheLimitIsRead) {
    auto j = engine::Resources::ParseJson(Nested(engine::Resources::kMaxJsonDepth), "deep.json");
    EXPECT_TRUE(j.is_array());
    // Brackets in a text (after an escaped quote too) are letters, not nesting.
    const std::string text = "[\"\\\" " + std::string(200, '[') + std::string(200, '{') + "\"]";
    auto strings = engine::Resources::ParseJson(text, "brackets.json");
    ASSERT_TRUE(strings.is_array());
    // The escaped quote is one character after parsing, then come a space and 200 brackets of each
    // kind: 1 + 1 + 200 + 200 = 402.
    EXPECT_EQ(strings[0].get<std::string>().size(), 402u);
}

} // namespace
