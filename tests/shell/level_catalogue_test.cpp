/*
 * Tests how level files are loaded, checked and counted, by writing small broken ones over a
 * temporary copy of the shipped content. LevelCatalogue::Load throws a ContentError for some
 * faults and skips the level for others; CheckLevelCatalogue then lists rule breaks in whatever
 * did load, and LevelCatalogueFigures sums up its variety. The fixture points the engine's content
 * root at the copy, so a test must write its files before it calls Load. Expected messages are
 * matched as parts of the real ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <unistd.h>

#include "engine/core/resources.hpp"
#include "shell/level_catalogue.hpp"
#include "shell/level_catalogue_check.hpp"
#include "shell/level_catalogue_figures.hpp"
#include "support/error_rule.hpp"

using namespace game;

namespace {

// A copy of the shipped level files in a temporary content folder, to break one at a time.
class CatalogueFiles : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("linkmoji_levels_" + std::to_string(::getpid()));
    // Read when the fixture is constructed, before SetUp moves the content root: SetUp copies from
    // it and TearDown puts it back.
    std::filesystem::path saved = engine::Resources::ContentRoot();
    void SetUp() override {
        // Files left by an earlier run under the same process id would make the copy throw, as it
        // does not overwrite.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "levels");
        for (auto& f : std::filesystem::directory_iterator(saved / "levels")) std::filesystem::copy(f.path(), root / "levels");
        engine::Resources::SetContentRoot(root);
    }
    void TearDown() override {
        // The root goes back first, so it does not point at a deleted folder.
        engine::Resources::SetContentRoot(saved);
        std::filesystem::remove_all(root);
    }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is written out before the next Load.
    void Write(const char* file, const std::string& text) { std::ofstream(root / "levels" / file) << text; }
    // An empty result means the load succeeded. An exception of another type is not caught and
    // fails the test.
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
    EXPECT_GE(c.AllMissionsSet.size(), 200u);
    EXPECT_GE(c.AllRepatingMissionsSet.size(), 40u);
    EXPECT_TRUE(c.SkippedLevels.empty());
    EXPECT_TRUE(CheckLevelCatalogue(c).empty());
}

TEST_F(CatalogueFiles, BadRecordsNameTheFileTheRecordAndWhatWasExpected) {
    // "ghost" names a picture that does not exist. It stays in the file for all the cases, yet
    // just case C, which uses it, expects an error about it: an unused bad pair must not hide the
    // other errors.
    const std::string pairs = R"({"Pairs":{"ok":{"LeftSide":"dog","RightSide":"bone"},"ghost":{"LeftSide":"dog","RightSide":"unicorn_x"}},"MatchSets":{},"Chains":{}})";
    Write("picture_sets.json", pairs);
    // Each expected text gives the place of the fault, and in most cases what belonged there.
    // 1e400 is too large for a double, so that file fails in parsing and is reported by line and
    // column; 4294967298 is 2^32 + 2, which cut to 32 bits leaves 2.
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
        // Read as an int it wraps to style 2.
        {R"({"AllMissionsSet":[{"name":"H","myMissionType":4294967298,"EmojiSetsToUse":["ok"]}],"AllRepatingMissionsSet":[{"myMissionType":0,"EmojiSetsToUse":["ok"]}]})",
         "(H) field myMissionType: a level style"},
    };
    for (auto& c : cases) {
        Write("missions.json", c.missions);
        std::string err = LoadError();
        EXPECT_NE(err.find(c.expect), std::string::npos) << "got: " << err;
    }
}

TEST_F(CatalogueFiles, TheCheckerFindsRepeatedPicturesAndUndrawableOnesAndWrongPairCounts) {
    // The loader accepts "x" as a picture, and it is the checker that objects to it. Pairs a and b
    // both have dog on the left, so a board holding both shows it twice.
    Write("pictures.json", R"({"dog":"🐶","bone":"🦴","box":"x"})");
    Write("picture_sets.json",
          R"({"Pairs":{"a":{"LeftSide":"dog","RightSide":"bone"},"b":{"LeftSide":"dog","RightSide":"box"}},"MatchSets":{},"Chains":{}})");
    // Both ends of the 2 to 5 range are tried: Lonely lists one pair, and R lists a six times,
    // which counts as 6.
    Write("missions.json", R"({"AllMissionsSet":[{"name":"Twice","myMissionType":0,"EmojiSetsToUse":["a","b"]},
        {"name":"Lonely","myMissionType":0,"EmojiSetsToUse":["a"]}],
        "AllRepatingMissionsSet":[{"name":"R","myMissionType":0,"EmojiSetsToUse":["a","a","a","a","a","a"]}]})");
    auto problems = CheckLevelCatalogue(LevelCatalogue::Load());
    // Searches inside each problem, so the checks depend neither on the order of the problems nor
    // on others found beside them.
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

namespace {

// Special records that cannot be played cost their own level only: each is named and skipped.
TEST_F(CatalogueFiles, UnplayableSpecialRecordsAreNamedAndSkipped) {
    Write("pictures.json", R"({"dog":"🐶","bone":"🦴","cat":"🐱","fish":"🐟","egg":"🥚","chick":"🐣","hen":"🐔"})");
    Write("picture_sets.json", R"({"Pairs":{"a":{"LeftSide":"dog","RightSide":"bone"},"b":{"LeftSide":"cat","RightSide":"fish"}},
        "MatchSets":{"two":{"ToShowOnly":[],"ToUse":["dog","cat"]}},
        "Chains":{"ok":{"LeftSide":"egg","MidSide":"chick","RightSide":"hen"},"hole":{"LeftSide":"egg","MidSide":"dinosaur","RightSide":"hen"}}})");
    // Six of the eight records are unplayable; Good and AlsoGood stand at the two ends, which
    // shows that loading carries on past a skipped one. Oblong has two rows but one arrow in the
    // second, Sideways has a 7 where 0 to 3 are allowed, and TwoFaces uses a set with two ToUse
    // pictures where three are needed.
    Write("missions.json", R"({"AllMissionsSet":[
        {"name":"Good","myMissionType":0,"EmojiSetsToUse":["a","b"]},
        {"name":"NoBox","myMissionType":"SpecialMatchEmojisInBox"},
        {"name":"Oblong","myMissionType":"SpecialArrowEmojiOpen","EmojiArrowOpenSetToUse":{"ColumnData":[[0,1],[2]]}},
        {"name":"Sideways","myMissionType":"SpecialArrowEmojiOpen","EmojiArrowOpenSetToUse":{"ColumnData":[[0,7],[2,3]]}},
        {"name":"Locked","myMissionType":"SpecialArrowEmojiOpen","EmojiArrowOpenSetToUse":{"ColumnData":[[2,3],[0,0]]}},
        {"name":"Hole","myMissionType":"Special3ConnectEmoji","Emoji3ConnectSetToUse":["ok","hole","ok"]},
        {"name":"TwoFaces","myMissionType":"SpecialHideAndShowEmoji","EmojiMatchSetToUse":["two"]},
        {"name":"AlsoGood","myMissionType":0,"EmojiSetsToUse":["b","a"]}],
        "AllRepatingMissionsSet":[{"name":"R","myMissionType":0,"EmojiSetsToUse":["a","b"]}]})");
    // Keep these in the order of the records in missions.json: the loop below matches entry i of
    // SkippedLevels with case i.
    struct Case {
        const char* level;
        const char* says;
    } cases[] = {
        {"NoBox", "AllMissionsSet[1] (NoBox) field EmojiMatchSetToUse: missing"},
        {"Oblong", "AllMissionsSet[2] (Oblong) field EmojiArrowOpenSetToUse.ColumnData[1]: a row of 2 arrows (the grid is square)"},
        {"Sideways", "(Sideways) field EmojiArrowOpenSetToUse.ColumnData[0]: arrows 0..3"},
        {"Locked", "(Locked) field EmojiArrowOpenSetToUse: a grid whose tiles can all be sent off"},
        {"Hole", "Chains.hole.MidSide: a picture defined in levels/pictures.json; \"dinosaur\" is not"},
        {"TwoFaces", "(TwoFaces) field EmojiMatchSetToUse[0] (two): 3 ToUse pictures, not 2"},
    };
    // Made before Load, and held by pointer so that each expectation lives past the loop that
    // creates it, until the test ends.
    std::vector<std::unique_ptr<testing_support::ExpectedError>> expected;
    for (auto& c : cases) expected.push_back(std::make_unique<testing_support::ExpectedError>(c.says));
    auto cat = LevelCatalogue::Load();
    // Eight records less the six skipped. The sizes are asserted because the lines after them
    // index into the lists.
    ASSERT_EQ(cat.AllMissionsSet.size(), 2u);
    EXPECT_EQ(cat.AllMissionsSet[0].name, "Good");
    EXPECT_EQ(cat.AllMissionsSet[1].name, "AlsoGood");
    ASSERT_EQ(cat.SkippedLevels.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NE(cat.SkippedLevels[i].find(cases[i].says), std::string::npos) << cat.SkippedLevels[i];
        EXPECT_NE(cat.SkippedLevels[i].find("levels/"), std::string::npos) << "names the file";
        EXPECT_NE(cat.SkippedLevels[i].find(std::string("(") + cases[i].level + ") is skipped"), std::string::npos) << cat.SkippedLevels[i];
    }
    // The content checker does not let a skipped level pass.
    EXPECT_FALSE(CheckLevelCatalogue(cat).empty());
}

TEST_F(CatalogueFiles, TheCheckerHoldsSpecialBoardsAndTheStyleMixToTheirRules) {
    Write("pictures.json", R"({"dog":"🐶","bone":"🦴","cat":"🐱","fish":"🐟","egg":"🥚","chick":"🐣","hen":"🐔"})");
    Write("picture_sets.json", R"({"Pairs":{"a":{"LeftSide":"dog","RightSide":"bone"},"b":{"LeftSide":"cat","RightSide":"fish"}},
        "MatchSets":{"m":{"ToShowOnly":[],"ToUse":["dog","cat","dog"]}},
        "Chains":{"c1":{"LeftSide":"egg","MidSide":"chick","RightSide":"hen"},"c2":{"LeftSide":"dog","MidSide":"bone","RightSide":"cat"}}})");
    // Four special levels, at indexes 0 to 3. Chains uses c1 twice and so repeats egg, Memory's
    // set holds dog twice, Tiny is 2x2, and Tiny and Tiny2 are neighbours of the same style 6.
    std::string levels = R"({"name":"Chains","myMissionType":5,"Emoji3ConnectSetToUse":["c1","c2","c1"]},
        {"name":"Memory","myMissionType":4,"EmojiMatchSetToUse":["m"]},
        {"name":"Tiny","myMissionType":6,"EmojiArrowOpenSetToUse":{"ColumnData":[[0,1],[1,1]]}},
        {"name":"Tiny2","myMissionType":6,"ShowSpecialTutorial":true,"EmojiArrowOpenSetToUse":{"ColumnData":[[0,0,0],[0,0,0],[0,0,0]]}})";
    // Twelve normal levels bring the total to sixteen. Levels 10 to 16, counted from 1, are the
    // seven in the style mix message, and none of them is special. The leading comma joins each
    // record to the list before it.
    for (int i = 0; i < 12; ++i) levels += R"(,{"name":"N","myMissionType":0,"EmojiSetsToUse":["a","b"]})";
    Write("missions.json", R"({"AllMissionsSet":[)" + levels + R"(],"AllRepatingMissionsSet":[{"name":"R","myMissionType":0,"EmojiSetsToUse":["a","b"]}]})");
    auto problems = CheckLevelCatalogue(LevelCatalogue::Load());
    auto has = [&](const std::string& s) {
        for (auto& p : problems)
            if (p.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("AllMissionsSet[0] (Chains): picture \"egg\" (🥚) is used twice"));
    EXPECT_TRUE(has("AllMissionsSet[1] (Memory): picture \"dog\" (🐶) is used twice"));
    EXPECT_TRUE(has("AllMissionsSet[2] (Tiny): an arrow grid is 3x3 to 6x6, this one 2x2"));
    EXPECT_TRUE(has("(Chains): the first level of style 5 does not show its tutorial"));
    EXPECT_TRUE(has("style 1 has no level"));
    EXPECT_TRUE(has("AllMissionsSet[3] (Tiny2): the same special style twice in a row"));
    EXPECT_TRUE(has("from level 10 on only 0 of 7 levels are special"));
    EXPECT_FALSE(has("Tiny2): the first level")) << "a level after the first of its style needs no tutorial";
}

} // namespace

namespace {

// One small catalogue that breaks each stock and variety rule once.
class VarietyRules : public CatalogueFiles {
protected:
    void SetUp() override {
        // The base must run first: it empties the folder and copies the shipped files in, so
        // anything written earlier would be lost.
        CatalogueFiles::SetUp();
        Write("pictures.json", R"({"dog":"🐶","bone":"🦴","cat":"🐱","fish":"🐟","mouse":"🐭","cheese":"🧀","egg":"🥚",
            "chick":"🐣","hen":"🐔","sun":"☀️","moon":"🌙","star":"⭐","tree":"🌳","apple":"🍎","car":"🚗","bus":"🚌","box":"x"})");
        // d is a with its sides swapped, and c2 repeats c1. No level uses e: it matters because it
        // links cat to bone, which gives cat two possible partners on a board with b and a. m, c2
        // and k1 have no Reason.
        Write("picture_sets.json", R"({"Pairs":{
            "a":{"LeftSide":"dog","RightSide":"bone","Reason":"dogs chew bones"},
            "b":{"LeftSide":"cat","RightSide":"fish","Reason":"cats eat fish"},
            "m":{"LeftSide":"mouse","RightSide":"cheese"},
            "d":{"LeftSide":"bone","RightSide":"dog","Reason":"the same pair turned round"},
            "e":{"LeftSide":"cat","RightSide":"bone","Reason":"makes a board with a and b ambiguous"},
            "f":{"LeftSide":"dog","RightSide":"nothing","Reason":"no such picture"},
            "g":{"LeftSide":"sun","RightSide":"box","Reason":"not an emoji"},
            "s":{"LeftSide":"sun","RightSide":"moon","Reason":"day and night"},
            "t":{"LeftSide":"tree","RightSide":"apple","Reason":"apples grow on trees"},
            "u":{"LeftSide":"car","RightSide":"bus","Reason":"both on the road"}},
          "Chains":{"c1":{"LeftSide":"egg","MidSide":"chick","RightSide":"hen","Reason":"hatch and grow"},
                    "c2":{"LeftSide":"egg","MidSide":"chick","RightSide":"hen"}},
          "MatchSets":{"k1":{"ToShowOnly":["sun","moon"],"ToUse":["star"]},
                       "k2":{"ToShowOnly":["tree","apple"],"ToUse":["car"],"Reason":"odd, but given"},
                       "k3":{"ToShowOnly":["dog","cat"],"ToUse":["mouse"],"Reason":"animals"}}})");
        // The order of the levels matters. Ambiguous ends the authored list with b in it and R0
        // opens the repeating list with b; R0 and R1 share u, while R1 and R2 have nothing in
        // common.
        Write("missions.json", R"({"AllMissionsSet":[
            {"name":"One","myMissionType":0,"EmojiSetsToUse":["a","m"]},
            {"name":"Two","myMissionType":0,"EmojiSetsToUse":["a","s"]},
            {"name":"Same","myMissionType":0,"EmojiSetsToUse":["d","t"]},
            {"name":"Box","myMissionType":1,"ShowSpecialTutorial":true,"EmojiMatchSetToUse":["k1","k2","k3"]},
            {"name":"Ambiguous","myMissionType":0,"EmojiSetsToUse":["b","a"]}],
          "AllRepatingMissionsSet":[
            {"name":"R0","myMissionType":0,"EmojiSetsToUse":["b","u"]},
            {"name":"R1","myMissionType":0,"EmojiSetsToUse":["u","t"]},
            {"name":"R2","myMissionType":0,"EmojiSetsToUse":["s","m"]}]})");
    }
};

TEST_F(VarietyRules, EachBrokenRuleIsNamed) {
    const auto problems = CheckLevelCatalogue(LevelCatalogue::Load());
    auto has = [&](const std::string& s) {
        for (auto& p : problems)
            if (p.find(s) != std::string::npos) return true;
        return false;
    };
    struct Case {
        const char* rule;
        const char* says;
    } cases[] = {
        {"reuse by name", "AllMissionsSet[1] (Two): pair 🐶 🦴 was already used by AllMissionsSet[0] (One)"},
        {"reuse under another name", "AllMissionsSet[2] (Same): pair 🐶 🦴 was already used by AllMissionsSet[0] (One)"},
        {"two ways to link", "AllMissionsSet[4] (Ambiguous): \"cat\" (🐱) could as well go to \"bone\" (🦴)"},
        {"box set without reason", "AllMissionsSet[3] (Box): match set \"k1\" has no reason"},
        {"repeats played in a row", "AllRepatingMissionsSet[0] (R0) and the next one played, AllRepatingMissionsSet[1] (R1): both use pair 🚌 🚗"},
        {"last authored then first repeat",
         "AllMissionsSet[4] (Ambiguous) and the repeating level played after it, AllRepatingMissionsSet[0] (R0): both use pair 🐟 🐱"},
        {"pair without reason", "Pairs.m: no reason given for the pair"},
        {"chain without reason", "Chains.c2: no reason given for the chain"},
        {"duplicate pair", "Pairs.d has the same pictures as Pairs.a"},
        {"duplicate chain", "Chains.c2 has the same pictures as Chains.c1"},
        {"unreadable set", "unreadable set: "},
        {"undrawable set picture", "Pairs.g: picture \"box\" (x) does not draw as a colour emoji"},
    };
    for (auto& c : cases) EXPECT_TRUE(has(c.says)) << c.rule << "\n" << ::testing::PrintToString(problems);
    EXPECT_TRUE(has("Pairs.f.RightSide")) << "the unreadable set is named";
    // The repeating list goes round, so after R2 comes R0: s and m against b and u.
    EXPECT_FALSE(has("R2) and the next one played")) << "R2 and R0 share nothing";
    // The ambiguity message puts a quoted picture straight after the level's name, hence the text
    // searched for. Two holds dog, bone, sun and moon, and no pair links dog to moon or sun to
    // bone.
    EXPECT_FALSE(has("(Two): \"")) << "a board whose rows the content links no other way is clear";
    EXPECT_FALSE(has("match set \"k2\" has no reason"));
}

TEST_F(VarietyRules, FiguresCountThePicturesNotTheNames) {
    const auto f = LevelCatalogueFigures::Of(LevelCatalogue::Load());
    // Ten pairs are written in the file; taking off d and f leaves eight.
    EXPECT_EQ(f.distinctPairs, 8u) << "d is a turned round, f cannot be read";
    EXPECT_EQ(f.distinctChains, 1u);
    EXPECT_EQ(f.distinctMatchSets, 3u);
    // These are a, m, s, t and b; the d in Same counts as a.
    EXPECT_EQ(f.pairsInAuthoredLevels, 5u);
    // One, Two, Same and Ambiguous each hold that pair once.
    EXPECT_EQ(f.largestAuthoredPairReuse, 4) << "a, and d which is a";
    EXPECT_EQ(f.shortestRepeatingPairDistance, 1) << "u in R0 and R1";
}

} // namespace
