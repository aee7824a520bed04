/*
 * Drives the ad layer from tests by polling: each wait hands a condition to TestGame::RunUntil,
 * which steps frames until it holds or time runs out. Starting brings up the mediation plugin
 * first, and the waits for ads then read the callback states on the SDK's ads manager. Both
 * managers are looked up again on every poll, so one that appears only after some frames is still
 * found. Closing goes through one shared routine that reads and clicks the ad's own on-screen
 * objects.
 */
#include "support/ads_test.hpp"

#include "mediation/ads_manager.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/network.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "platform/test_ad_screen.hpp"

namespace testing_support::ads {
using namespace TorvexMediation;

bool Start(TestGame& game, float maxSeconds, bool adsReady) {
    auto ads = CustomAdsScript::Instance;
    if (!ads) return false;
    ads->StartMediationPlugin();
    auto ready = ads->IsPluginInitialized();
    // Without ads to wait for, only the plugin's readiness is required, and no loaded ad is
    // checked after the extra seconds.
    if (!adsReady) {
        if (!game.RunUntil(ready, maxSeconds)) return false;
        game.Seconds(3);
        return true;
    }
    return game.RunUntil(
        [&] {
            auto sdk = SDKManager::Instance;
            if (!sdk || !sdk->adsManager || !ready()) return false;
            const auto& m = *sdk->adsManager;
            // A timed-out Max interstitial also ends the wait, so a true result does not prove
            // that an interstitial is loaded.
            const bool interstitial =
                m.MaxIntersitialCallBack == AdCallBack::Loaded || m.AdmobIntersitialCallBack == AdCallBack::Loaded ||
                m.MaxIntersitialCallBack == AdCallBack::TimeOut;
            return sdk->IsVideoLoaded() && interstitial && !Showing();
        },
        maxSeconds);
}

bool BannerLoaded(TestGame& game, float maxSeconds) {
    return game.RunUntil(
        [] {
            auto sdk = SDKManager::Instance;
            if (!sdk || !sdk->adsManager) return false;
            const auto& m = *sdk->adsManager;
            return m.MaxBannerCallBack == AdCallBack::Loaded || m.AdmobBannerCallBack == AdCallBack::Loaded;
        },
        maxSeconds);
}

bool Showing() {
    auto* screen = platform::TestAdScreen::Find();
    return screen && screen->FullScreenShowing();
}

namespace {
bool CloseWhenPossible(TestGame& game, bool toTheEnd) {
    if (!Showing()) return false;
    // An ad that shows no reward text counts as finished once its close button is active and the
    // countdown is empty. The result of this wait is ignored: after 120 s the code still tries the
    // close button.
    if (toTheEnd) game.RunUntil([&] { return game.TextOf("TestAdCountdown") == "Reward earned" ||
                                             (game.IsActive("TestAdCloseButton") && game.TextOf("TestAdCountdown").empty()); }, 120);
    if (!game.RunUntil([&] { return game.IsActive("TestAdCloseButton"); }, 60)) return false;
    game.Click("TestAdCloseButton");
    // The reward arrives 0.5 s after the video ended; the showing flag clears 1 s after closing.
    game.Seconds(1.2f);
    return !Showing();
}
} // namespace

bool Watch(TestGame& game) { return CloseWhenPossible(game, true); }
bool CloseEarly(TestGame& game) { return CloseWhenPossible(game, false); }

bool CloseAppOpen(TestGame& game) {
    auto* screen = platform::TestAdScreen::Find();
    if (!screen || screen->ShowingKind() != platform::TestAdKind::AppOpen) return false;
    return CloseWhenPossible(game, false);
}

BannerServices::BannerServices() {
    platform::ServicesSettings::UseJson({{"mediation", {{"maxSdkKey", "test-key"}}}});
    platform::RemoteConfig::UseServerJson({{"AdTime", 100000}, {"StartAdTime", 100000}});
}

BannerServices::~BannerServices() {
    platform::ServicesSettings::UseDefaultFile();
    platform::RemoteConfig::UseDefaultServerFile();
    // Undoes an override a test may have set meanwhile; the constructor sets none.
    platform::Network::ClearOverride();
}

} // namespace testing_support::ads
