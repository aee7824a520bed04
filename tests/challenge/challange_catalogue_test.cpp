/*
 * Feeds small hand-built challenge lists through the catalogue's JSON reader and its checker, then
 * does the same with the shipped data. FourChain gives a sound board as JSON, a test damages one
 * spot of it, and Read turns the list into challenges. Faults in a board's shape come back as a
 * problem text on that challenge, while a file of the wrong shape throws. CheckChallangeCatalogue
 * then looks at boards that did read, for repeated pictures, pictures that are not colour emoji
 * and links a player could mistake, optionally against the main levels' pairs.
 */
#include <gtest/gtest.h>

#include "challenge/challange_catalogue.hpp"
#include "challenge/challange_catalogue_check.hpp"
#include "engine/core/resources.hpp"
#include "shell/level_catalogue.hpp"
#include "support/error_rule.hpp"

using namespace game;
using nlohmann::json;

namespace {

// Picture names to emoji, the only names these boards can use. "plain" maps to a bare letter for
// the colour check, and "x" is defined so that a fifth entry in a column is wrong by its count
// alone.
const json kPictures = {{"seedling", "🌱"}, {"herb", "🌿"},   {"tree", "🌳"},     {"apple", "🍎"},     {"egg", "🥚"},
                        {"hatching", "🐣"}, {"chick", "🐥"},  {"hen", "🐔"},      {"bronze", "🥉"}, {"silver", "🥈"},
                        {"gold", "🥇"},  {"trophy", "🏆"}, {"new_moon", "🌑"}, {"half_moon", "🌓"}, {"full_moon", "🌕"},
                        {"waning", "🌗"},   {"x", "🐸"},      {"plain", "x"}};

// Each field is a column and each index a chain, so chain 1 runs seedling, herb, tree, apple. All
// sixteen pictures differ and RightSide is absent, which lets a test change one entry and know
// that any new problem comes from it.
json FourChain(const std::string& name) {
    return {{"name", name},
            {"Is4Type", true},
            {"LeftSide", {"seedling", "egg", "bronze", "new_moon"}},
            {"LeftMidSide", {"herb", "hatching", "silver", "half_moon"}},
            {"MidSide", {"tree", "chick", "gold", "full_moon"}},
            {"RightMidSide", {"apple", "hen", "trophy", "waning"}}};
}

// The two file names are labels only, since the JSON is passed in directly; the tests look for
// them in problem texts and errors.
ChallangeList Read(const std::vector<json>& list) {
    json file = json::object();
    file["AllChallanges"] = list;
    return ChallangeCatalogue::FromJson(kPictures, file, "t/pictures.json", "t/challenges.json");
}

// True if at least one problem contains the fragment; further problems in the list do not matter.
bool Names(const std::vector<std::string>& problems, const std::string& fragment) {
    for (auto& p : problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

// Column(2)[1] is the third column's second picture: MidSide holds tree, chick, gold, full_moon,
// so the chick is expected.
TEST(ChallangeCatalogue, AFourChainBoardReadsFourColumnsOfFourAndNeverTheLast) {
    json c = FourChain("Growing");
    c["RightSide"] = {"anything", 5}; // never read
    auto list = Read({c});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0]->Playable()) << list[0]->problem;
    EXPECT_EQ(list[0]->Chains(), 4);
    EXPECT_EQ(list[0]->Column(2)[1].emoji, "🐥");
    EXPECT_EQ(list[0]->name, "Growing");
}

struct BrokenCase {
    const char* label;
    std::function<void(json&)> damage;
    const char* message;
};

class BrokenChallange : public ::testing::TestWithParam<BrokenCase> {};

// The damaged board sits between two sound ones, so this also shows that reading goes on after a
// failure. Challenges are counted from 1 in messages, hence "challenge 2" for list[1].
TEST_P(BrokenChallange, IsKeptWithAMessageNamingItWhileTheOthersStayPlayable) {
    json bad = FourChain("Bad");
    GetParam().damage(bad);
    testing_support::ExpectedError e("it cannot be played", 1);
    auto list = Read({FourChain("Good"), bad, FourChain("Also good")});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0]->Playable());
    EXPECT_TRUE(list[2]->Playable());
    EXPECT_FALSE(list[1]->Playable());
    EXPECT_NE(list[1]->problem.find("t/challenges.json: challenge 2"), std::string::npos) << list[1]->problem;
    EXPECT_NE(list[1]->problem.find(GetParam().message), std::string::npos) << list[1]->problem;
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(list[1]->Column(c).empty()) << "nothing half-read is kept";
}

// The five-chain case changes only the type flag: the columns still hold four pictures, and
// LeftSide is the one named.
INSTANTIATE_TEST_SUITE_P(
    Damage, BrokenChallange,
    ::testing::Values(BrokenCase{"ShortColumn", [](json& j) { j["MidSide"].erase(0); },
                                 "field MidSide: expected 4 picture names for a 4-chain challenge, found 3"},
                      BrokenCase{"LongColumn", [](json& j) { j["LeftSide"].push_back("x"); },
                                 "field LeftSide: expected 4 picture names"},
                      BrokenCase{"FiveChainMissesItsLastColumn", [](json& j) { j["Is4Type"] = false; },
                                 "field LeftSide: expected 5 picture names for a 5-chain challenge, found 4"},
                      BrokenCase{"MissingPicture", [](json& j) { j["RightMidSide"][3] = "zebra"; },
                                 "field RightMidSide[3]: picture \"zebra\" is not defined"},
                      BrokenCase{"MissingColumn", [](json& j) { j.erase("LeftMidSide"); },
                                 "field LeftMidSide: missing"},
                      BrokenCase{"NoType", [](json& j) { j.erase("Is4Type"); }, "field Is4Type"},
                      BrokenCase{"NotARecord",
                                 [](json& j) {
                                     // Replaces the whole entry through the reference, leaving an
                                     // array where an object belongs.
                                     j = json::array({1, 2});
                                 },
                                 "is not a record"}),
    [](const auto& info) { return std::string(info.param.label); });

// The top level is an array instead of an object with AllChallanges. The error must carry the
// challenge file's name, not that of the pictures file passed beside it.
TEST(ChallangeCatalogue, AFileThatIsNotAListOfChallengesStopsWithItsName) {
    try {
        ChallangeCatalogue::FromJson(kPictures, json::array(), "t/pictures.json", "t/challenges.json");
        FAIL() << "accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.File(), "t/challenges.json");
    }
}

TEST(ChallangeCatalogueCheck, AWellMadeBoardHasNoProblems) {
    EXPECT_TRUE(CheckChallangeCatalogue(Read({FourChain("A")})).empty());
}

// The egg already stands at LeftSide[1]; putting it over full_moon makes the second copy.
// Positions inside a column count from 0, unlike the challenge number.
TEST(ChallangeCatalogueCheck, APictureTwiceOnABoardIsNamed) {
    json c = FourChain("Twice");
    c["MidSide"][3] = "egg";
    auto problems = CheckChallangeCatalogue(Read({c}));
    EXPECT_TRUE(
        Names(problems,
              "challenge 1 (\"Twice\"): picture \"egg\" (🥚) is on the board twice, at LeftSide[1] and MidSide[3]"))
        << ::testing::PrintToString(problems);
}

// "plain" replaces the seedling and appears once, so the missing colour is the only problem and
// the count can be exact.
TEST(ChallangeCatalogueCheck, APictureThatDoesNotDrawInColourIsNamed) {
    json c = FourChain("Plain");
    c["LeftSide"][0] = "plain";
    auto problems = CheckChallangeCatalogue(Read({c}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"plain\" (x) at LeftSide[0] does not draw as a colour emoji"), std::string::npos)
        << problems[0];
}

TEST(ChallangeCatalogueCheck, AStepAnotherChallengeLinksAcrossTwoChainsIsAmbiguous) {
    // "Other" grows the seedling into the hatching chick; on "First" the seedling of chain 1
    // stands just before chain 2's hatching chick, so a player could take either step.
    json other = FourChain("Other");
    other["LeftMidSide"] = {"hatching", "herb", "silver", "half_moon"};
    auto problems = CheckChallangeCatalogue(Read({FourChain("First"), other}));
    EXPECT_TRUE(Names(
        problems, "challenge 1 (\"First\"): chain 1's \"seedling\" (🌱) could as well lead to chain 2's \"hatching\""))
        << ::testing::PrintToString(problems);
    // The clash runs both ways: "First" links seedling to herb, and the swap put herb into chain 2
    // of "Other", right beside its seedling.
    EXPECT_TRUE(Names(problems,
                      "challenge 2 (\"Other\"): chain 1's \"seedling\" (🌱) could as well lead to chain 2's \"herb\""));
}

// Both names must be keys of kPictures, because it is const and looking up an absent key there is
// undefined behaviour.
struct MainPairCase {
    const char* label;
    const char* left;
    const char* right;
    bool ambiguous;
};

class MainModePair : public ::testing::TestWithParam<MainPairCase> {};

// The same board has no problems when checked alone, so whatever is reported here stems from the
// main level's pair.
TEST_P(MainModePair, IsAmbiguousOnlyAcrossTwoChainsInNeighbouringColumns) {
    LevelCatalogue main;
    LevelDataScriptable level;
    level.LevelData.EmojiSetsToUse.push_back({"pair",
                                              {GetParam().left, kPictures[GetParam().left].get<std::string>()},
                                              {GetParam().right, kPictures[GetParam().right].get<std::string>()},
                                              "a link elsewhere"});
    main.AllMissionsSet.push_back(level);
    auto problems = CheckChallangeCatalogue(Read({FourChain("Board")}), &main);
    EXPECT_EQ(!problems.empty(), GetParam().ambiguous) << ::testing::PrintToString(problems);
}

// On the board, seedling is chain 1 in the first column, hatching chain 2 in the second, chick
// chain 2 in the third and herb chain 1 in the second. Only seedling with hatching is both
// adjacent and across chains, whichever is named first.
INSTANTIATE_TEST_SUITE_P(Pairs, MainModePair,
                         ::testing::Values(MainPairCase{"NextColumnOtherChain", "seedling", "hatching", true},
                                           MainPairCase{"EitherOrder", "hatching", "seedling", true},
                                           MainPairCase{"TwoColumnsApart", "seedling", "chick", false},
                                           MainPairCase{"SameChain", "seedling", "herb", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ChallangeCatalogueCheck, TheShippedChallengesAreFortyFiveOrMoreOfBothSizesWithoutProblems) {
    auto list = ChallangeCatalogue::Load();
    ASSERT_GE(list.size(), 45u);
    int four = 0, five = 0;
    // The conditional yields the counter itself, so the increment lands on four or five.
    for (auto& c : list) (c->Is4Type ? four : five) += 1;
    EXPECT_GT(four, 0);
    EXPECT_GT(five, 0);
    auto main = LevelCatalogue::Load();
    auto problems = CheckChallangeCatalogue(list, &main);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

} // namespace
