#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/resources.hpp"
#include "shell/level_catalogue.hpp"
#include "shell/level_catalogue_check.hpp"

using namespace game;

namespace {

// A copy of the shipped level files in a temporary content folder, to break one at a time.
class CatalogueFiles : public ::testing::Test {
protected:
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("linkmoji_levels_" + std::to_string(::getpid()));
    std::filesystem::path saved = engine::Resources::ContentRoot();
    void SetUp() override {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "levels");
        for (auto& f : std::filesystem::directory_iterator(saved / "levels")) std::filesystem::copy(f.path(), root / "levels");
        engine::Resources::SetContentRoot(root);
    }
    void TearDown() override {
        engine::Resources::SetContentRoot(saved);
        std::filesystem::remove_all(root);
    }
    void Write(const char* file, const std::string& text) { std::ofstream(root / "levels" / file) << text; }
    std::string LoadError() {
        try {
            LevelCatalogue::Load();
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(CatalogueFiles, TheShippedCatalogueLoadsAndPassesItsChecks) {
    auto c = LevelCatalogue::Load();
    EXPECT_GE(c.AllMissionsSet.size(), 60u);
    EXPECT_GE(c.AllRepatingMissionsSet.size(), 20u);
    EXPECT_TRUE(CheckLevelCatalogue(c).empty());
}

TEST_F(CatalogueFiles, BadRecordsNameTheFileTheRecordAndWhatWasExpected) {
    const std::string pairs = R"({"Pairs":{"ok":{"LeftSide":"dog","RightSide":"bone"},"ghost":{"LeftSide":"dog","RightSide":"unicorn_x"}},"MatchSets":{},"Chains":{}})";
    Write("picture_sets.json", pairs);
    struct Case {
        std::string missions, expect;
    } cases[] = {
        {R"({"AllMissionsSet":[{"name":"A","myMissionType":0}],"AllRepatingMissionsSet":[{"myMissionType":0,"EmojiSetsToUse":["ok"]}]})",
         "levels/missions.json\" at AllMissionsSet[0] (A) field EmojiSetsToUse: missing"},
        {R"({"AllMissionsSet":[{"name":"B","myMissionType":0,"EmojiSetsToUse":["ok","nope"]}],"AllRepatingMissionsSet":[]})",
         "AllMissionsSet[0] (B) field EmojiSetsToUse[1]: an entry of \"Pairs\""},
        {R"({"AllMissionsSet":[{"name":"C","myMissionType":0,"EmojiSetsToUse":["ghost"]}],"AllRepatingMissionsSet":[{"myMissionType":0,"EmojiSetsToUse":["ok"]}]})",
         "Pairs.ghost.RightSide: a picture defined in levels/pictures.json; \"unicorn_x\" is not"},
        {R"({"AllMissionsSet":[{"name":"D","myMissionType":"Sideways","EmojiSetsToUse":["ok"]}],"AllRepatingMissionsSet":[{"myMissionType":0,"EmojiSetsToUse":["ok"]}]})",
         "(D) field myMissionType: a level style"},
        {R"({"AllMissionsSet":[{"name":"E","myMissionType":0,"EmojiSetsToUse":["ok"]}]})", "field AllRepatingMissionsSet: a non-empty list"},
        {R"({"AllMissionsSet":[{"name":"F", )", "levels/missions.json\" at line 1"},
        // Read directly by the loader: a wrong kind used to abort the game.
        {R"({"AllMissionsSet":[{"name":5,"myMissionType":0,"EmojiSetsToUse":["ok"]}],"AllRepatingMissionsSet":[{"myMissionType":0,"EmojiSetsToUse":["ok"]}]})",
         "levels/missions.json\" at AllMissionsSet[0] field name: the level's name (text)"},
        {R"({"AllMissionsSet":[{"name":"G","myMissionType":0,"EmojiSetsToUse":["ok"]}],"AllRepatingMissionsSet":[{"myMissionType":1e400}]})",
         "levels/missions.json\" at line 1, column"},
    };
    for (auto& c : cases) {
        Write("missions.json", c.missions);
        std::string err = LoadError();
        EXPECT_NE(err.find(c.expect), std::string::npos) << "got: " << err;
    }
}

TEST_F(CatalogueFiles, TheCheckerFindsRepeatedPicturesAndUndrawableOnesAndWrongPairCounts) {
    Write("pictures.json", R"({"dog":"🐶","bone":"🦴","box":"x"})");
    Write("picture_sets.json",
          R"({"Pairs":{"a":{"LeftSide":"dog","RightSide":"bone"},"b":{"LeftSide":"dog","RightSide":"box"}},"MatchSets":{},"Chains":{}})");
    Write("missions.json", R"({"AllMissionsSet":[{"name":"Twice","myMissionType":0,"EmojiSetsToUse":["a","b"]},
        {"name":"Lonely","myMissionType":0,"EmojiSetsToUse":["a"]}],
        "AllRepatingMissionsSet":[{"name":"R","myMissionType":0,"EmojiSetsToUse":["a","a","a","a","a","a"]}]})");
    auto problems = CheckLevelCatalogue(LevelCatalogue::Load());
    auto has = [&](const std::string& s) {
        for (auto& p : problems)
            if (p.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("AllMissionsSet[0] (Twice): picture \"dog\" (🐶) is used twice"));
    EXPECT_TRUE(has("(Twice): picture \"box\" (x) does not draw as a colour emoji"));
    EXPECT_TRUE(has("AllMissionsSet[1] (Lonely): a normal level has 2 to 5 pairs, this one 1"));
    EXPECT_TRUE(has("AllRepatingMissionsSet[0] (R): a normal level has 2 to 5 pairs, this one 6"));
}

} // namespace
