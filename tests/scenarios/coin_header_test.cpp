/*
 * Checks how the coin header follows the balance: a grant is counted up in timed steps, while a
 * plain refresh shows the balance at once. Open stores a returning player's values and then loads
 * the game scene. Grant adds the coins before it tells the header, since the count runs towards a
 * balance that already holds them. Watch samples the text frame by frame, which lets a test
 * compare both the values and their timing.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/header_manager.hpp"
#include "support/test_game.hpp"

using namespace engine;
using namespace game;

namespace {

class CoinHeader : public ::testing::Test {
protected:
    testing_support::TestGame game;

    /// The game scene's menu for a returning player with `gold` coins.
    HeaderManager& Open(int gold) {
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        PlayerPrefs::SetInt("_Level", 4);
        PlayerPrefs::SetInt("Gold_", gold);
        game.LoadScene(1);
        game.Frames(2);
        return *HeaderManager::instance;
    }
    void Grant(int coins) {
        GameDataHandler::instance->AddGoldValue(coins);
        HeaderManager::instance->SetCashTextValues(true, coins);
    }
    /// Every value the header shows from now for `seconds`, each change once, with the time it
    /// first showed.
    std::vector<std::pair<std::string, float>> Watch(float seconds) {
        std::vector<std::pair<std::string, float>> seen;
        for (float t = 0; t <= seconds; t += testing_support::TestGame::kFrame) {
            std::string v = game.TextOf("HeaderCashText");
            if (seen.empty() || seen.back().first != v) seen.emplace_back(v, t);
            game.Frames(1);
        }
        return seen;
    }
    static std::vector<std::string> Values(const std::vector<std::pair<std::string, float>>& seen) {
        std::vector<std::string> out;
        for (auto& s : seen) out.push_back(s.first);
        return out;
    }
};

TEST_F(CoinHeader, AGrantCountsUpInSixStepsHalfASecondApart) {
    Open(1000);
    EXPECT_EQ(game.TextOf("HeaderCashText"), "1000");
    Grant(500);
    EXPECT_EQ(HeaderManager::instance->ValueAddingBy, 83);
    auto seen = Watch(4);
    // The step is 500 / 6 = 83 in whole numbers, so six steps reach 1000 + 6 * 83 = 1498 and a
    // seventh makes up the last 2. Seven steps at half a second take 3.5 seconds, within the 4
    // watched.
    EXPECT_EQ(Values(seen), (std::vector<std::string>{"1000", "1083", "1166", "1249", "1332", "1415", "1498", "1500"}));
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NEAR(seen[i].second - seen[i - 1].second, 0.5f, 0.03f) << i;
    EXPECT_EQ(HeaderManager::instance->ValueAddingBy, -1);
}

TEST_F(CoinHeader, EveryBalanceTextShowsTheSameValue) {
    auto& header = Open(1000);
    ASSERT_GE(header.headerUiItems.HeaderCashText.size(), 2u);
    Grant(2500);
    for (int step = 0; step < 8; ++step) {
        for (auto& t : header.headerUiItems.HeaderCashText) EXPECT_EQ(t->text, game.TextOf("HeaderCashText"));
        game.Seconds(0.5f);
    }
    EXPECT_EQ(game.TextOf("HeaderCashText"), "3500");
}

TEST_F(CoinHeader, AGrantBelowSixCoinsCountsOneCoinAStepAndEnds) {
    Open(1000);
    // 4 / 6 is 0 in whole numbers, which would leave the count standing still, so a step has to be
    // at least one coin.
    Grant(4);
    EXPECT_EQ(Values(Watch(3)), (std::vector<std::string>{"1000", "1001", "1002", "1003", "1004"}));
}

TEST_F(CoinHeader, APlainRefreshMidCountShowsTheBalanceUntilTheNextStep) {
    auto& header = Open(1000);
    Grant(500);
    game.Seconds(0.6f);
    EXPECT_EQ(game.TextOf("HeaderCashText"), "1083");
    header.SetCashTextValues_Public();
    EXPECT_EQ(game.TextOf("HeaderCashText"), "1500");
    // About 1.05 seconds have now passed since the grant, just beyond the second step. The count
    // goes on from its own 1083 to 1166 and not from the text, which the refresh had set to 1500.
    game.Seconds(0.45f);
    EXPECT_EQ(game.TextOf("HeaderCashText"), "1166");
    game.Seconds(3);
    EXPECT_EQ(game.TextOf("HeaderCashText"), "1500");
}

TEST_F(CoinHeader, ACountStartedDuringAnotherKeepsEachStep) {
    Open(1000);
    Grant(600); // steps of 100 from 1000
    game.Seconds(0.3f);
    Grant(60); // steps of 10 from 1600
    // The field holds the step of the latest grant only. The first count has not yet stepped after
    // 0.3 seconds, so the 1100 seen later shows that it kept its own step of 100.
    EXPECT_EQ(HeaderManager::instance->ValueAddingBy, 10);
    std::vector<std::string> seen = Values(Watch(4));
    // Both counts write the header; each keeps its own step and the last word is the balance.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "1100"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "1610"), seen.end());
    EXPECT_EQ(seen.back(), "1660");
}

TEST_F(CoinHeader, TheLinkButtonsAndTheHeaderSwitch) {
    auto& header = Open(1000);
    const int before = Application::openedUrlCount;
    game.Click("BtnPrivacyPolicy");
    EXPECT_EQ(Application::openedUrlCount, before + 1) << "the privacy page opens";
    game.Click("BtnMoreGames");
    game.Click("BtnRateUs");
    EXPECT_EQ(Application::openedUrlCount, before + 3) << "the other two pages open";
    header.SetHeaderBase(false);
    EXPECT_FALSE(game.IsActive("HeaderBase"));
    header.SetHeaderBase(true);
    EXPECT_TRUE(game.IsActive("HeaderBase"));
}

} // namespace
