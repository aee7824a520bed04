#include <gtest/gtest.h>

#include "engine/core/resources.hpp"

namespace {

struct Record {
    std::string Name;
    int Count = 3;
    std::vector<std::string> Items;
};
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
        EXPECT_EQ(e.Place(), "field /1/Name");
        EXPECT_NE(e.Expected().find("string"), std::string::npos) << e.Expected();
    }
}

TEST(Resources, PathsCannotLeaveTheContentFolder) {
    EXPECT_FALSE(engine::Resources::Find("../CMakeLists.txt"));
    EXPECT_FALSE(engine::Resources::Find("/etc/passwd"));
    EXPECT_FALSE(engine::Resources::LoadText("no/such/file"));
}

} // namespace
