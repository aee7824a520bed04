#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shell/game_data_handler.hpp"
#include "support/test_game.hpp"

using namespace game;
using engine::PlayerPrefs;

namespace {

GameDataHandler& Launch() {
    auto& h = engine::GameObject::Create("data").AddComponent<GameDataHandler>();
    engine::World::Get().Step(0.01f); // Start seeds
    return h;
}

TEST(GameData, FirstLaunchSeedsOnceAndLaterLaunchesKeepTheStore) {
    testing_support::TestGame game;
    auto& h = Launch();
    EXPECT_EQ(h.CurrentGold, 10000);
    EXPECT_EQ(h.GetCurrentLevel(), 1);
    h.SubGoldValue(400);
    h.GotoNextLevel();
    engine::World::Reset();
    auto& again = Launch();
    EXPECT_EQ(again.CurrentGold, 9600);
    EXPECT_EQ(again.GetCurrentLevel(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("IniSystemsValues"), 1);
}

TEST(GameData, CheckAndSubtractNeedsTheWholeAmountWhileSubtractHasNoFloor) {
    testing_support::TestGame game;
    auto& h = Launch();
    PlayerPrefs::SetInt("Gold_", 200);
    EXPECT_TRUE(h.CheckAndSubGoldValue(200));
    EXPECT_EQ(h.CurrentGold, 0);
    PlayerPrefs::SetInt("Gold_", 199);
    EXPECT_FALSE(h.CheckAndSubGoldValue(200));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 199);
    h.SubHintValue(7);
    EXPECT_EQ(h.GetHintValue(), -2);
    h.SubAutoSolverValue(6);
    EXPECT_EQ(h.CurrentAutoSolver, -1);
}

TEST(GameData, AStoreWithoutALevelReadsLevelZero) {
    testing_support::TestGame game;
    PlayerPrefs::SetInt("IniSystemsValues", 1);
    auto& h = Launch();
    EXPECT_EQ(h.GetCurrentLevel(), 0) << "the level catalogue turns it into level 1 when a level starts";
}

} // namespace
