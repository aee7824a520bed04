/*
 * Buys and claims everything the shop offers, for watched videos or for coins, and checks both the
 * stored balances and the labels on screen. No video is really played: a click on a button makes
 * the request, and WatchToTheEnd then reports the reward as the ad network would, so a click
 * without it stands for a video closed early. Balances are read from the prefs, while labels are
 * read after a wait, because the counters run up to the new amount. The later tests follow the
 * flying coins from the button to the counter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "main_mode_fixture.hpp"
#include "mediation/custom_ads_script.hpp"
#include "rewards/coin_anim_costum.hpp"
#include "rewards/reward_grants.hpp"
#include "shell/game_data_handler.hpp"

namespace scenario {
namespace {
using engine::PlayerPrefs;
using TorvexMediation::CustomAdsScript;

/// The shop and the pause screen's coin offer, opened from the menu and from a level.
class Shop : public MainModeScene {
protected:
    /// A returning player on the main menu with `gold` coins.
    void OpenMenu(int gold = 1000) {
        // Builds the scene from scratch but leaves the prefs in place. The values below are
        // written anew, while other keys, such as the pack counts, are kept; that is why a test
        // can use a second call as a restart.
        engine::World::Reset();
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        PlayerPrefs::SetInt("_Level", 4);
        PlayerPrefs::SetInt("Gold_", gold);
        PlayerPrefs::SetInt("Hint_", 5);
        PlayerPrefs::SetInt("AutoSolver_", 5);
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(kGameArea);
        game.Frames(2);
    }
    // The shop opens on the tab with the helps, so the coins tab takes a second click, after a
    // frame in which the shop can appear.
    void OpenShop(bool coinsTab) {
        game.Click("BtnShop");
        game.Frames(1);
        if (coinsTab) game.Click("BtnCoinPanal");
        game.Frames(1);
    }
    /// The viewer watched the requested video to the end: the network reports the reward.
    static void WatchToTheEnd() { CustomAdsScript::Instance->RewardFunction("admob"); }
    int Hints() { return PlayerPrefs::GetInt("Hint_"); }
    int Solvers() { return PlayerPrefs::GetInt("AutoSolver_"); }
};

// One row of the table below. `name` becomes the end of the test's name, so it has to be unique
// and made of letters and digits.
struct VideoGrant {
    const char* name;
    const char* button;
    bool coinsTab;
    int gold, hints, solvers; // what one watched video adds; gold -1: today's free amount
};

class VideoGrants : public Shop, public ::testing::WithParamInterface<VideoGrant> {};

// For the 600-coin pack the balance goes 1000, still 1000 after the closed video, then 1600 and
// 2200. Two paid rounds after an unpaid one show that the closed request leaves nothing behind
// that would pay later or twice.
TEST_P(VideoGrants, EachWatchedVideoGrantsItsAmountOnceAndAClosedOneNothing) {
    const auto& c = GetParam();
    OpenMenu(1000);
    OpenShop(c.coinsTab);
    ASSERT_TRUE(game.IsActive(c.button));
    // The free amount is known only at run time, so it is read from the live object once the menu
    // is open. The ASSERT below rules out a total of 0, with which the test would pass without any
    // grant.
    const int gold = c.gold < 0 ? game::RewardGrants::instance->FreeRewardAmmountToUse : c.gold;
    ASSERT_GT(gold + c.hints + c.solvers, 0);

    // Closed early: the request is made, no reward comes.
    game.Click(c.button);
    // The wait gives a wrongly granted reward time to arrive before the balances are compared.
    game.Seconds(2);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Hints(), 5);
    EXPECT_EQ(Solvers(), 5);

    for (int video = 1; video <= 2; ++video) {
        game.Click(c.button);
        WatchToTheEnd();
        game.Seconds(2);
        EXPECT_EQ(Gold(), 1000 + video * gold) << "video " << video;
        EXPECT_EQ(Hints(), 5 + video * c.hints);
        EXPECT_EQ(Solvers(), 5 + video * c.solvers);
    }
    game.Seconds(3); // the counter's count-up
    EXPECT_EQ(game.TextOf("ShopCash"), std::to_string(Gold()));
}

INSTANTIATE_TEST_SUITE_P(Packs, VideoGrants,
                         ::testing::Values(VideoGrant{"FreeCoins", "FreeCoinsBuy", true, -1, 0, 0},
                                           VideoGrant{"HintPack", "HintPack01Buy", false, 0, 5, 0},
                                           VideoGrant{"AutoSolverPack", "AutoSolverPack01Buy", false, 0, 0, 5},
                                           VideoGrant{"OneVideoCoinPack", "CoinPack01Buy", true, 600, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The count runs 0, 1, a restart, still 1, still 1 after a closed video, then 2. The third full
// video pays 2000 coins (1000 to 3000) and sets the count back to 0.
TEST_F(Shop, ThreeVideoPackCountsEachVideoAndItsCountSurvivesARestart) {
    OpenMenu(1000);
    OpenShop(true);
    EXPECT_EQ(game.TextOf("CoinPack02Price"), "FREE 0/3");
    game.Click("CoinPack02Buy");
    WatchToTheEnd();
    game.Frames(2);
    EXPECT_EQ(game.TextOf("CoinPack02Price"), "FREE 1/3");
    EXPECT_EQ(Gold(), 1000);

    OpenMenu(1000); // a restart: the scene and the pack are built anew from the store
    OpenShop(true);
    EXPECT_EQ(game.TextOf("CoinPack02Price"), "FREE 1/3");
    game.Click("CoinPack02Buy");
    game.Frames(2); // closed early: no progress
    EXPECT_EQ(game.TextOf("CoinPack02Price"), "FREE 1/3");
    game.Click("CoinPack02Buy");
    WatchToTheEnd();
    game.Frames(2);
    EXPECT_EQ(game.TextOf("CoinPack02Price"), "FREE 2/3");
    EXPECT_EQ(Gold(), 1000);
    game.Click("CoinPack02Buy");
    WatchToTheEnd();
    game.Frames(2);
    EXPECT_EQ(Gold(), 3000);
    EXPECT_EQ(game.TextOf("CoinPack02Price"), "FREE 0/3");
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(PlayerPrefs::GetInt("#$_CoinPack_02", -1), 0);
}

// -7 is raised to 0, and the huge count is lowered to 4, one less than the five videos the pack
// needs. So even the largest damaged value leaves one video to watch.
TEST_F(Shop, DamagedPackCountsAreClampedAndNeverCompleteAPackForFree) {
    PlayerPrefs::SetInt("#$_CoinPack_02", -7);
    PlayerPrefs::SetInt("#$_CoinPack_03", 1 << 30);
    OpenMenu(1000);
    OpenShop(true);
    EXPECT_EQ(game.TextOf("CoinPack02Price"), "FREE 0/3");
    EXPECT_EQ(game.TextOf("CoinPack03Price"), "FREE 4/5");
    // The corrected count is also written back to the store, not just shown.
    EXPECT_EQ(PlayerPrefs::GetInt("#$_CoinPack_03"), 4);
    game.Click("CoinPack02Buy");
    WatchToTheEnd();
    game.Frames(2);
    EXPECT_EQ(Gold(), 1000) << "one video of three grants nothing";
    EXPECT_EQ(game.TextOf("CoinPack02Price"), "FREE 1/3");
}

// Both packs cost 2000 coins and add 10 to their help. 1999 and 2000 test the two sides of the
// limit, and 2500 shows that only the price is taken and 500 stays.
TEST_F(Shop, CoinPricedPacksChargeAndGrantOnlyWhenAffordable) {
    struct Case {
        const char* button;
        int gold;
        int hints, solvers, goldAfter;
    };
    for (auto c : {Case{"HintPack02Buy", 1999, 5, 5, 1999}, Case{"AutoSolverPack02Buy", 1999, 5, 5, 1999},
                   Case{"HintPack02Buy", 2000, 15, 5, 0}, Case{"AutoSolverPack02Buy", 2500, 5, 15, 500}}) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.gold));
        OpenMenu(c.gold);
        OpenShop(false);
        const bool affordable = c.gold >= 2000;
        // Dropping the last three letters, "Buy", leads from the button to its label:
        // HintPack02Buy becomes HintPack02Price. A green channel above 0.9 marks the colour of a
        // price the player can pay.
        EXPECT_EQ(game.Object(std::string(c.button).substr(0, std::string(c.button).size() - 3) + "Price").GetComponent<engine::Text>()->color.g > 0.9f, affordable);
        game.Click(c.button);
        game.Frames(2);
        EXPECT_EQ(Hints(), c.hints);
        EXPECT_EQ(Solvers(), c.solvers);
        EXPECT_EQ(Gold(), c.goldAfter);
        EXPECT_FALSE(game.IsActive("OutOfCashBase")) << "no message for a pack the player cannot afford";
    }
}

TEST_F(Shop, ThePriceTurnsInvalidWhenThePurchaseEmptiesThePurse) {
    OpenMenu(2100);
    OpenShop(false);
    auto& price = *game.Object("HintPack02Price").GetComponent<engine::Text>();
    // A copy, because `price` refers to the live label, whose colour changes with the purchase.
    const engine::Color valid = price.color;
    game.Click("HintPack02Buy");
    game.Frames(2);
    EXPECT_NE(price.color.g, valid.g) << "100 coins left cannot pay 2000";
}

TEST_F(Shop, PauseScreenExtraCoinsPayFiveHundredPerWatchedVideo) {
    StartLevel(4, 1000);
    game.Click("PauseBtn");
    game.Frames(1);
    ASSERT_TRUE(game.IsActive("BtnGetExtraGold"));
    game.Click("BtnGetExtraGold");
    game.Seconds(1);
    EXPECT_EQ(Gold(), 1000) << "closed early";
    game.Click("BtnGetExtraGold");
    WatchToTheEnd();
    // Long enough for the header's counter to run up to the new balance, which the label check
    // below needs.
    game.Seconds(4);
    EXPECT_EQ(Gold(), 1500);
    EXPECT_EQ(game.TextOf("HeaderCashText"), "1500");
}

// The waits follow the burst through its stages: after 0.35 s the coins are spread out, 1.2 s
// later all ten have arrived and hidden, and after 3 s more the component has switched itself off.
// Only then can the second purchase show that the burst starts again.
TEST_F(Shop, TheBurstsCoinsReachTheCounterAndTheShownBalanceIsTheStoredOne) {
    OpenMenu(1000);
    OpenShop(true);
    auto& burst = *game.Object("CoinPack01Burst").GetComponent<game::CoinAnimCostum>();
    game.Click("CoinPack01Buy");
    WatchToTheEnd();
    game.Frames(1);
    ASSERT_TRUE(burst.enabled());
    const auto& coins = burst.transform().children();
    ASSERT_EQ(coins.size(), 10u);
    game.Seconds(0.35f);
    bool spread = false;
    // A local x other than 0 means that an active coin has left the centre of the burst.
    for (auto* c : coins) spread |= c->gameObject().activeSelf() && c->localPosition().x != 0;
    EXPECT_TRUE(spread) << "the coins spring out around the button";
    game.Seconds(1.2f);
    for (auto* c : coins) EXPECT_FALSE(c->gameObject().activeSelf()) << "every coin arrived and hid";
    EXPECT_GE(burst.soundsStarted(), 1);
    EXPECT_LE(burst.soundsStarted(), 4) << "arrivals within 0.15 s share one click";
    game.Seconds(3);
    EXPECT_FALSE(burst.enabled()) << "the shop's burst switches itself off to replay next time";
    EXPECT_EQ(Gold(), 1600);
    EXPECT_EQ(game.TextOf("HeaderCashText"), "1600");
    EXPECT_EQ(game.TextOf("ShopCash"), "1600");

    // A second grant replays the burst from its start.
    game.Click("CoinPack01Buy");
    WatchToTheEnd();
    game.Frames(1);
    EXPECT_TRUE(burst.enabled());
    // This coin was hidden at the end of the first burst, so being active again means that it was
    // put back for the second.
    EXPECT_TRUE(coins.front()->gameObject().activeSelf());
}

// `name` is also the first part of the burst object's name: FreeCoins leads to FreeCoinsBurst.
struct ShopBurst {
    const char* name;
    const char* button;
};

class ShopCoinsFlyToTheWrongCounter : public Shop, public ::testing::WithParamInterface<ShopBurst> {};

// Two balances are on screen while the shop is open, the shop's own and the one in the header
// behind it. Each coin must end within 40 of the first and more than 200 from the second.
TEST_P(ShopCoinsFlyToTheWrongCounter, TheyLandOnTheShopsOwnBalance) {
    OpenMenu(1000);
    OpenShop(true);
    auto& burst = *game.Object(std::string(GetParam().name) + "Burst").GetComponent<game::CoinAnimCostum>();
    const engine::Vector2 shop = game.CentreOf("ShopBalance"), behind = game.CentreOf("CoinPill");
    game.Click(GetParam().button);
    WatchToTheEnd();
    game.Frames(1);
    ASSERT_TRUE(burst.enabled());
    // Where each coin was on the last frame before it hid on arrival.
    const auto& coins = burst.transform().children();
    std::vector<engine::Vector2> last(coins.size());
    std::vector<bool> landed(coins.size(), false);
    for (float t = 0; t < 2.5f; t += testing_support::TestGame::kFrame) {
        for (size_t k = 0; k < coins.size(); ++k) {
            // The position is noted only while the coin is active, so `last` keeps the point from
            // just before it hid. On the first pass (t = 0) an inactive coin does not count as
            // landed, since it may simply not have started.
            if (coins[k]->gameObject().activeSelf()) last[k] = game.CentreOf(coins[k]->gameObject().Path());
            else if (t > 0) landed[k] = true;
        }
        game.Frames(1);
    }
    for (size_t k = 0; k < coins.size(); ++k) {
        SCOPED_TRACE(k);
        // Without a landing, `last` would hold some point in mid-flight and the distances below
        // would mean nothing.
        ASSERT_TRUE(landed[k]);
        EXPECT_LT((last[k] - shop).magnitude(), 40) << "the coin ended at " << last[k].x << "," << last[k].y;
        EXPECT_GT((last[k] - behind).magnitude(), 200) << "the coin flew to the counter behind the shop";
    }
}

INSTANTIATE_TEST_SUITE_P(Bursts, ShopCoinsFlyToTheWrongCounter,
                         ::testing::Values(ShopBurst{"FreeCoins", "FreeCoinsBuy"}, ShopBurst{"CoinPack01", "CoinPack01Buy"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Also checks what OpenShop relies on: the shop opens on the helps tab, with the coins tab hidden.
TEST_F(Shop, OpensFromTheCoinCounterInsideALevel) {
    StartLevel(4, 1000);
    ASSERT_FALSE(game.IsActive("ShopScreen"));
    game.Click("CoinPill");
    game.Frames(1);
    EXPECT_TRUE(game.IsActive("ShopScreen"));
    EXPECT_TRUE(game.IsActive("PowerUpsPanalBase")) << "the helps tab shows first";
    EXPECT_FALSE(game.IsActive("CoinsPanalBase"));
    game.Click("BtnShopClose");
    game.Frames(1);
    EXPECT_FALSE(game.IsActive("ShopScreen"));
}

} // namespace
} // namespace scenario
