/*
 * Keeps the SDK's start-up state in the service host and, as the settings say, throws, stays
 * silent or completes after a delay; the ad loaders ask it whether they may go ahead.
 */
#include "platform/admob_mobile_ads.hpp"

#include "platform/ad_network_behaviour.hpp"
#include "platform/service_host.hpp"

namespace platform::admob {

namespace {
struct State {
    bool started = false;
    bool initialized = false;
    bool mainThread = false;
};
State& S() { return ServiceHost::Get().State<State>(); }
} // namespace

void MobileAds::SetRaiseAdEventsOnUnityMainThread(bool onMainThread) { S().mainThread = onMainThread; }

void MobileAds::Initialize(std::function<void()> done) {
    const auto& b = AdsBehaviour::Current().admob;
    if (b.initialize == AdNetworkBehaviour::Start::Throw)
        throw std::runtime_error("MobileAds.Initialize: the SDK could not start (stand-in setting)");
    S().started = true;
    if (b.initialize == AdNetworkBehaviour::Start::NoAnswer) return;
    ServiceHost::Get().After(b.initSeconds, [done = std::move(done)] {
        // Set before the callback, so that a load started inside `done` already finds the SDK
        // initialized.
        S().initialized = true;
        if (done) done();
    });
}

bool MobileAds::IsInitialized() {
    auto* host = ServiceHost::Find();
    // Without a host the answer is false.
    return host && host->State<State>().initialized;
}

} // namespace platform::admob
