/*
 * Checks that ad loads and remote configuration fail with proper errors when the phone is offline.
 * Each ad format is wrapped in a Load function that writes its outcome into an Answer, so the same
 * two tests serve AdMob and MAX alike. The tests switch Network offline either before the request
 * or while it is under way, then run frames until an answer comes. The networks are started while
 * still online, and the teardown clears the network override.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ad_network_behaviour.hpp"
#include "platform/admob_banner_view.hpp"
#include "platform/admob_full_screen_ad.hpp"
#include "platform/admob_mobile_ads.hpp"
#include "platform/max_sdk.hpp"
#include "platform/network.hpp"
#include "platform/remote_config.hpp"
#include "services_fixture.hpp"

namespace {
using nlohmann::json;
using platform::Network;
namespace admob = platform::admob;
namespace max = platform::max;

/// How one load ended: filled, or failed with this code.
struct Answer {
    bool filled = false;
    std::optional<int> errorCode;
    // Looks at whether a code is present and not at its value, so an error code of 0 still counts
    // as an answer.
    bool answered() const { return filled || errorCode.has_value(); }
};

/// One load of one format of one stand-in network, asked for now; `answer` is filled in when the
/// network answers. The returned object keeps whatever the load needs alive.
using Load = std::function<std::shared_ptr<void>(Answer& answer)>;

std::shared_ptr<void> AdmobFullScreen(void (*load)(std::string, admob::AdRequest, admob::FullScreenAd::LoadCallback),
                                      Answer& a) {
    load("ca-app-pub-0000000000000000/1", {}, [&a](auto ad, auto error) {
        // The callback gets an ad and an error, and either may be empty: an ad means filled, an
        // error leaves its code.
        a.filled = ad != nullptr;
        if (error) a.errorCode = error->code;
    });
    // There is no object to hold for a full-screen load, so the caller gets a null pointer.
    return nullptr;
}

std::shared_ptr<void> AdmobView(admob::AdSize size, Answer& a) {
    auto view = admob::BannerView::Create("ca-app-pub-0000000000000000/2", size, admob::AdPosition::Bottom);
    view->OnBannerAdLoaded.Subscribe([&a] { a.filled = true; });
    view->OnBannerAdLoadFailed.Subscribe([&a](const admob::AdError& e) { a.errorCode = e.code; });
    // The handlers are subscribed before this call, so that even an immediate answer is heard.
    view->LoadAd({});
    // The view must outlive its load, so it is handed to the caller. A shared_ptr<void> still
    // destroys it as the type it was made with.
    return view;
}

void ListenTo(max::FullScreenEvents& ev, Answer& a) {
    ev.OnAdLoadedEvent.Subscribe([&a](const std::string&, const max::AdInfo&) { a.filled = true; });
    ev.OnAdLoadFailedEvent.Subscribe([&a](const std::string&, const max::ErrorInfo& e) { a.errorCode = int(e.Code); });
}
// Views and full-screen ads have separate event types with the same two events, hence the
// overload.
void ListenTo(max::ViewEvents& ev, Answer& a) {
    ev.OnAdLoadedEvent.Subscribe([&a](const std::string&, const max::AdInfo&) { a.filled = true; });
    ev.OnAdLoadFailedEvent.Subscribe([&a](const std::string&, const max::ErrorInfo& e) { a.errorCode = int(e.Code); });
}

struct OfflineCase {
    const char* name;
    // True for MAX and false for AdMob; it decides which error code the tests expect.
    bool max;
    Load load;
};

class AdsWithoutANetwork : public services_test::ServicesFixture, public ::testing::WithParamInterface<OfflineCase> {
protected:
    void TearDown() override {
        // The override outlasts a single test, so without this the next one would start offline.
        Network::ClearOverride();
        ServicesFixture::TearDown();
    }
    /// Both networks started, online, as the game starts them.
    void StartNetworks() {
        bool admobUp = false;
        admob::MobileAds::Initialize([&] { admobUp = true; });
        max::MaxSdk::SetSdkKey("test-key");
        max::MaxSdk::InitializeSdk();
        // AdMob reports through its callback and MAX through a flag that is polled, so the wait
        // covers both, for at most 2 seconds.
        ASSERT_TRUE(RunUntil([&] { return admobUp && max::MaxSdk::IsInitialized(); }, 2));
    }
    // The two networks number their errors differently, so both are brought to a plain int for the
    // comparison.
    int NoConnectionCode() const {
        return GetParam().max ? int(max::ErrorCode::NoNetwork) : platform::kAdmobNoConnectionCode;
    }
    /// Asks for one load and runs until it answers (or `within` seconds pass).
    Answer LoadOnce(float within = 2) {
        Answer a;
        // The variable looks unused but keeps a banner view alive during the wait; dropping the
        // result would destroy the view before it answers.
        auto keep = GetParam().load(a);
        // A timeout is not reported here: the answer then comes back neither filled nor failed,
        // and the caller's checks show it.
        RunUntil([&] { return a.answered(); }, within);
        return a;
    }
};

TEST_P(AdsWithoutANetwork, EveryLoadFailsWithTheNoConnectionErrorAndFillsOnceTheNetworkIsBack) {
    // The settings would fill every ad, after a while: offline that counts for nothing.
    Services({{"ads", {{"admob", {{"interstitial", {{"loadSeconds", 3}}}, {"appOpen", {{"result", "noAnswer"}}}}},
                       {"max", {{"rewarded", {{"loadSeconds", 3}}}}}}}});
    StartNetworks();
    Network::SetOffline(true);
    // 0.2 seconds is far below the 3 seconds set above, so an answer in time proves that the
    // configured delay was not waited for.
    const Answer offline = LoadOnce(0.2f);
    EXPECT_FALSE(offline.filled);
    // An empty optional equals no number, so a load that never answered fails here too.
    EXPECT_EQ(offline.errorCode, NoConnectionCode()) << "offline, the load fails at once with the network's own error";

    Network::SetOffline(false);
    // The slow settings must go first: a 3 second load would outlast the 2 seconds LoadOnce waits,
    // and the app open ad would not answer at all.
    Services(json::object());
    EXPECT_TRUE(LoadOnce().filled) << "online again, the same load fills";
}

// Here the request goes out online and the connection drops before a frame has run, so the failure
// arrives with the answer and not at the call.
TEST_P(AdsWithoutANetwork, ALoadUnderWayWhenTheNetworkGoesFailsWhenItsAnswerWouldHaveCome) {
    StartNetworks();
    Answer a;
    auto keep = GetParam().load(a);
    Network::SetOffline(true);
    ASSERT_TRUE(RunUntil([&] { return a.answered(); }, 2));
    EXPECT_FALSE(a.filled);
    EXPECT_EQ(a.errorCode, NoConnectionCode());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AdsWithoutANetwork,
    ::testing::Values(
        OfflineCase{"AdmobInterstitial", false, [](Answer& a) { return AdmobFullScreen(&admob::FullScreenAd::LoadInterstitial, a); }},
        OfflineCase{"AdmobRewarded", false, [](Answer& a) { return AdmobFullScreen(&admob::FullScreenAd::LoadRewarded, a); }},
        OfflineCase{"AdmobAppOpen", false, [](Answer& a) { return AdmobFullScreen(&admob::FullScreenAd::LoadAppOpen, a); }},
        OfflineCase{"AdmobBanner", false, [](Answer& a) { return AdmobView(admob::AdSize::AnchoredAdaptive, a); }},
        OfflineCase{"AdmobMediumRectangle", false, [](Answer& a) { return AdmobView(admob::AdSize::MediumRectangle, a); }},
        OfflineCase{"MaxInterstitial", true,
                    [](Answer& a) -> std::shared_ptr<void> {
                        ListenTo(max::MaxSdk::Interstitial(), a);
                        max::MaxSdk::LoadInterstitial("0000000000000001");
                        return nullptr;
                    }},
        OfflineCase{"MaxRewarded", true,
                    [](Answer& a) -> std::shared_ptr<void> {
                        ListenTo(max::MaxSdk::Rewarded(), a);
                        max::MaxSdk::LoadRewardedAd("0000000000000002");
                        return nullptr;
                    }},
        OfflineCase{"MaxBanner", true,
                    [](Answer& a) -> std::shared_ptr<void> {
                        // A view loads once, when it is made: each load makes a view of its own.
                        static int views = 0;
                        // Listening comes before creating, because making the view is what starts
                        // its load.
                        ListenTo(max::MaxSdk::Banner(), a);
                        // The counter is static, so it goes on across tests: the first load makes
                        // "banner-1" and the next "banner-2", never the same name twice.
                        max::MaxSdk::CreateBanner("banner-" + std::to_string(++views), max::AdViewPosition::BottomCenter);
                        return nullptr;
                    }},
        OfflineCase{"MaxMRec", true,
                    [](Answer& a) -> std::shared_ptr<void> {
                        // Counts apart from the banners, for the same reason; the prefix keeps the
                        // names distinct.
                        static int views = 0;
                        ListenTo(max::MaxSdk::MRec(), a);
                        max::MaxSdk::CreateMRec("mrec-" + std::to_string(++views), max::AdViewPosition::TopCenter);
                        return nullptr;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

/// Remote configuration without a network.
class RemoteConfigOffline : public services_test::ServicesFixture {
protected:
    void TearDown() override {
        Network::ClearOverride();
        ServicesFixture::TearDown();
    }
};
/// The fetch fails whatever the server would have said.
class RemoteConfigWithoutANetwork : public RemoteConfigOffline, public ::testing::WithParamInterface<const char*> {};

TEST_P(RemoteConfigWithoutANetwork, TheFetchFailsAtOnceWithAnErrorAndTheDefaultsStand) {
    // The parameter is the answer the server would give. With 3 seconds set for the fetch, a
    // result within 0.2 seconds cannot have waited for it.
    Services({{"remoteConfig", {{"fetch", GetParam()}, {"fetchSeconds", 3}}}});
    // The server's 30 differs from the default of 20, so the last check can tell which of the two
    // is in force.
    ServerValues({{"AdTime", 30}});
    auto& rc = platform::RemoteConfig::DefaultInstance();
    bool installed = false;
    rc.SetDefaultsAsync({{"AdTime", 20.0f}}, [&] { installed = true; });
    // Defaults are installed asynchronously, so the test waits for them before it goes offline and
    // fetches.
    ASSERT_TRUE(RunUntil([&] { return installed; }, 1));

    Network::SetOffline(true);
    std::optional<platform::FetchResult> result;
    rc.FetchAsync(0, [&](const platform::FetchResult& r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 0.2f)) << "no request leaves the phone, so none hangs";
    EXPECT_FALSE(result->completed);
    EXPECT_FALSE(result->error.empty());
    EXPECT_EQ(rc.Info().lastFetchStatus, platform::LastFetchStatus::Failure);
    EXPECT_EQ(rc.Info().lastFetchFailureReason, platform::FetchFailureReason::Error);
    EXPECT_DOUBLE_EQ(rc.GetValue("AdTime").DoubleValue(), 20.0);
}

// The strings serve both as the fetch setting and as the test names, so they must stay plain
// letters or digits.
INSTANTIATE_TEST_SUITE_P(WhateverTheServerWouldDo, RemoteConfigWithoutANetwork,
                         ::testing::Values("success", "noAnswer", "pending"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(RemoteConfigOffline, AFetchUnderWayWhenTheNetworkGoesFails) {
    auto& rc = platform::RemoteConfig::DefaultInstance();
    std::optional<platform::FetchResult> result;
    rc.FetchAsync(0, [&](const platform::FetchResult& r) { result = r; });
    // No frame has run since the fetch was asked for, so it is still under way when the network
    // goes.
    Network::SetOffline(true);
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 2));
    EXPECT_FALSE(result->completed);
    EXPECT_EQ(rc.Info().lastFetchStatus, platform::LastFetchStatus::Failure);
}

} // namespace
