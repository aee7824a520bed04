/*
 * Runs a GameDataHandler in a test world and checks the coins, helps and level number it keeps in
 * PlayerPrefs. Launch adds the handler and takes one step, after which the store holds its seeds.
 * The tests then write PlayerPrefs directly to choose a balance, so the handler's methods must
 * work from the stored value and not from a field filled at launch. They cover seeding, spending
 * and the int limits.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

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
    // The world goes but the store stays, so the second launch reads 10000 - 400 = 9600 coins and
    // level 2; seeding again would bring back 10000 and 1.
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
    // Helps are seeded at 5, so taking 7 leaves -2, and taking 6 auto solvers below leaves -1.
    h.SubHintValue(7);
    EXPECT_EQ(h.GetHintValue(), -2);
    h.SubAutoSolverValue(6);
    EXPECT_EQ(h.CurrentAutoSolver, -1);
}

// A kill between the first launch's writes left the flag without coins, helps or level for good.
TEST(GameData, AStoreFlaggedAsSeededButMissingAValueGetsThatValueSeeded) {
    struct Case {
        const char* missing;
        int seeded;
    } cases[] = {{"Gold_", 10000}, {"AutoSolver_", 5}, {"Hint_", 5}, {"_Level", 1}};
    for (const Case& c : cases) {
        // Each case needs an empty store: a 7 left under the missing key by the case before would
        // count as present and not be seeded.
        testing_support::TestGame game;
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        for (const char* key : {"Gold_", "AutoSolver_", "Hint_", "_Level"})
            if (std::string(key) != c.missing) PlayerPrefs::SetInt(key, 7);
        Launch();
        EXPECT_EQ(PlayerPrefs::GetInt(c.missing, -1), c.seeded) << c.missing;
        for (const char* key : {"Gold_", "AutoSolver_", "Hint_", "_Level"})
            if (std::string(key) != c.missing) {
                EXPECT_EQ(PlayerPrefs::GetInt(key), 7) << key << " kept";
            }
    }
}

// Near the int limit the store used to wrap to a negative balance (and UBSan aborted).
TEST(GameData, CountersHoldAtTheIntLimitsInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    testing_support::TestGame game;
    auto& h = Launch();
    PlayerPrefs::SetInt("Gold_", kMax - 5);
    h.AddGoldValue(100);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), kMax);
    // -5 - kMax lies 4 below kMin; wrapped, it would come out as kMax - 3 and the purchase would
    // look affordable.
    PlayerPrefs::SetInt("Gold_", -5);
    EXPECT_FALSE(h.CheckAndSubGoldValue(kMax)) << "a difference below the int limit is still below zero";
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), -5);
    // kMin + 1 - 2 is one below the limit, so the count has to stop at kMin.
    PlayerPrefs::SetInt("Hint_", kMin + 1);
    h.SubHintValue(2);
    EXPECT_EQ(h.GetHintValue(), kMin);
    PlayerPrefs::SetInt("AutoSolver_", kMax);
    h.AddAutoSolverValue(kMax);
    EXPECT_EQ(h.GetAutoSolverValue(), kMax);
    h.SetCurrentLevel(kMax);
    h.GotoNextLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), kMax);
    h.PassLevel("normal", 100);
    EXPECT_EQ(PlayerPrefs::GetInt("_Level"), kMax);
}

} // namespace
