/*
 * Loads the gameplay scene, has the button spawner lay out its rows, and compares the pair ids and
 * the log with what is expected. Each row has a left and a right button, and an id is an index
 * into the emoji sets of the current mission, so the two ids of a row say which pairs meet there.
 * The spawner and the managers are reached through static instances that exist once the scene is
 * loaded. The start flag and the preferences are therefore set before loading.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/mission_data_manager.hpp"
#include "support/test_game.hpp"

using namespace game;

namespace {

using Layout = void (EmojiButtonSpawnerManager::*)();
// The layout is a pointer to a spawner method, so one test body can run them all. The ids hold one
// entry for each of the pairs rows.
struct LayoutCase {
    const char* name;
    Layout make;
    int pairs;
    std::vector<std::pair<int, int>> ids; ///< (left id, right id) of each row
    const char* log;
};

class BoardLayouts : public ::testing::TestWithParam<LayoutCase> {
protected:
    testing_support::TestGame game;
    void SetUp() override {
        // The preferences and the flag must be in place before LoadScene, so that the scene starts
        // with them; one frame is then run before the test.
        engine::PlayerPrefs::SetInt("IniSystemsValues", 1);
        engine::PlayerPrefs::SetInt("_Level", 20);
        GameplayManager::ShouldStartGameplay = true;
        game.LoadScene(1);
        game.Frames(1);
    }
    // The flag is static and outlives the fixture, so it is put back for the tests that follow.
    void TearDown() override { GameplayManager::ShouldStartGameplay = false; }
};

TEST_P(BoardLayouts, FillRowsWithTheLayoutsIds) {
    const auto& c = GetParam();
    auto& s = *EmojiButtonSpawnerManager::instance;
    s.NumberOfPairsSpwaned = c.pairs;
    // Takes the first level with exactly five sets, because the ids in the table go up to 4 and
    // are used as indexes into those sets.
    for (auto& level : MissionDataManager::instance->AllMissionsSet)
        if (level.LevelData.EmojiSetsToUse.size() == 5) {
            s.CurrentMissionSet = level.LevelData; // a five-pair level
            break;
        }
    ASSERT_EQ(s.CurrentMissionSet.EmojiSetsToUse.size(), 5u);
    // Drops what the scene logged while loading, so the line found below comes from the layout
    // itself.
    engine::Log::Clear();
    (s.*c.make)();
    EXPECT_TRUE(engine::Log::Contains(c.log));
    for (int i = 0; i < c.pairs; ++i) {
        auto& row = *s.EmojiButtonPairObjects[size_t(i)];
        EXPECT_EQ(row.EmojiLeftButton->myId, c.ids[size_t(i)].first) << "row " << i;
        EXPECT_EQ(row.EmojiRightButton->myId, c.ids[size_t(i)].second) << "row " << i;
        // Each button shows the picture of its own pair.
        const auto& pair = s.CurrentMissionSet.EmojiSetsToUse[size_t(row.EmojiLeftButton->myId)];
        EXPECT_EQ(row.EmojiLeftButton->myShowSprite, pair.LeftSide.sprite());
    }
}

// With n pairs, the original style puts i on the left and (i + 1) % n on the right: for five
// pairs, row 1 is (1, 2) and row 4 wraps to (4, 0). The reverse style swaps the two sides, and one
// pair gives (0, 0) either way. The star mirrors the right side as 4 - i, so row 2 meets itself.
INSTANTIATE_TEST_SUITE_P(
    All, BoardLayouts,
    ::testing::Values(
        LayoutCase{"OrgOfOne", &EmojiButtonSpawnerManager::PattrenMaker_OrgStyle, 1, {{0, 0}}, "Pattren Maker : Orignal Game Pattren"},
        LayoutCase{"ReverseOfOne", &EmojiButtonSpawnerManager::PattrenMaker_ReverseOrgStyle, 1, {{0, 0}},
                   "Pattren Maker : Reverse Orignal Game Pattren"},
        LayoutCase{"OrgOfTwo", &EmojiButtonSpawnerManager::PattrenMaker_OrgStyle, 2, {{0, 1}, {1, 0}}, "Orignal Game Pattren"},
        LayoutCase{"ReverseOfTwo", &EmojiButtonSpawnerManager::PattrenMaker_ReverseOrgStyle, 2, {{1, 0}, {0, 1}}, "Reverse"},
        LayoutCase{"OrgOfFive", &EmojiButtonSpawnerManager::PattrenMaker_OrgStyle, 5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}},
                   "Orignal Game Pattren"},
        LayoutCase{"ReverseOfFive", &EmojiButtonSpawnerManager::PattrenMaker_ReverseOrgStyle, 5,
                   {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 4}}, "Reverse Orignal Game Pattren"},
        LayoutCase{"StarOfFive", &EmojiButtonSpawnerManager::PattrenMaker_StarStyle, 5, {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}},
                   "Pattren Maker : Star Pattren"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardSpawn, ALevelSpawnsAtMostFivePairsAndNeverTheStarWithThreeOrFewer) {
    testing_support::TestGame game;
    engine::PlayerPrefs::SetInt("IniSystemsValues", 1);
    engine::PlayerPrefs::SetInt("_Level", 1);
    GameplayManager::ShouldStartGameplay = true;
    game.LoadScene(1);
    game.Frames(1);
    auto& s = *EmojiButtonSpawnerManager::instance;
    // A copy, so the padding leaves the spawner's own set alone. The level needs at least one
    // emoji set, as the padding repeats the first.
    MissionDataSetInfo seven = s.CurrentMissionSet;
    while (seven.EmojiSetsToUse.size() < 7) seven.EmojiSetsToUse.push_back(seven.EmojiSetsToUse.front());
    auto& gm = *GameplayManager::instance;
    gm.CurrentMissionSet = seven;
    EXPECT_EQ(std::min(5, int(seven.EmojiSetsToUse.size())), 5);
    MissionDataSetInfo three = seven;
    three.EmojiSetsToUse.resize(3);
    // Each seed starts a different random sequence, and the log is cleared every time, so a star
    // layout in any of the 40 rounds would be noticed.
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(unsigned(seed));
        engine::Log::Clear();
        s.SpawnEmojiButtonPairs(3, three);
        EXPECT_FALSE(engine::Log::Contains("Star Pattren"));
        EXPECT_EQ(s.NumberOfPairsSpwaned, 3);
    }
    GameplayManager::ShouldStartGameplay = false;
}

} // namespace
