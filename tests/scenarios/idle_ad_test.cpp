#include <gtest/gtest.h>

#include "main_mode_fixture.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "support/ads_test.hpp"

namespace {
namespace ads = testing_support::ads;
using nlohmann::json;

/// A level left alone on the stand-in networks, with the idle limit the server sends.
class IdleAd : public scenario::MainModeScene {
protected:
    void TearDown() override {
        MainModeScene::TearDown();
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
    }
    void Boot(double noActiveAd) {
        platform::ServicesSettings::UseJson({{"mediation", {{"maxSdkKey", "test-key"}}}});
        platform::RemoteConfig::UseServerJson({{"NoActiveAd", noActiveAd}, {"AdTime", 1000}});
        StartLevel(7);
        ASSERT_TRUE(ads::Start(game, 40, true));
    }
    /// Idles `seconds`; true if an ad came up meanwhile (it is left on screen).
    bool IdleFor(float seconds) {
        for (float t = 0; t < seconds; t += testing_support::TestGame::kFrame) {
            game.Frames(1);
            if (ads::Showing()) return true;
        }
        return false;
    }
};

TEST_F(IdleAd, OneInterstitialPerIdlePeriodAndTheNextOnlyAfterInput) {
    Boot(30);
    game.MoveTo({540, 1750}); // the player's last move: the idle period starts here
    EXPECT_FALSE(IdleFor(28)) << "not before the limit";
    EXPECT_TRUE(IdleFor(4)) << "after 30 s without input, whatever the ad timer says";
    ASSERT_TRUE(ads::CloseEarly(game)); // closing it is input
    EXPECT_FALSE(IdleFor(25));
    game.MoveTo({520, 1750});
    EXPECT_FALSE(IdleFor(28));
    EXPECT_TRUE(IdleFor(4)) << "a new idle period after the touch";
    ASSERT_TRUE(ads::CloseEarly(game));
}

TEST_F(IdleAd, ANegativeLimitTurnsItOff) {
    Boot(-1);
    EXPECT_FALSE(IdleFor(120));
}

} // namespace
