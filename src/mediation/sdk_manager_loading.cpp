// The loading sequence: once both ad networks have started, the order list's requests are made
// one at a time, each waited on until it loads, fails or times out.
#include <string_view>

#include "engine/core/game_object.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/networks/admob_ads.hpp"
#include "mediation/networks/max_ads.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/print.hpp"
#include "mediation/request_time_out.hpp"
#include "mediation/sdk_manager.hpp"
#include "mediation/start_up_timeline.hpp"

namespace TorvexMediation {
using namespace engine;

namespace {
// One row ties a name in the order list to its status field, its timer object's name and its load
// call. The pointer to member lets RequestAdWrapper handle all rows with the same code.
struct RequestEntry {
    std::string_view name;
    AdCallBack AdsManager::*status;
    const char* timer;
    void (*load)(AdsManager&);
    /// Whether the network would hear the answer to the load now; null: always.
    bool (*heard)(const AdsManager&) = nullptr;
};

// Without a maxAds object there is nothing to wait for, so the answer is true and the sequence
// moves on.
bool MaxHears(const AdsManager& m, bool rewarded) { return !m.maxAds || m.maxAds->HearsLoadAnswer(rewarded); }

const RequestEntry* Find(std::string_view name) {
    // The table is static because RequestAdWrapper keeps the returned pointer across its waits.
    static const RequestEntry entries[] = {
        {"MaxBanner", &AdsManager::MaxBannerCallBack, "MaxBannerTimeOut",
         [](AdsManager& m) { if (m.maxAds) m.maxAds->InitializeBannerAds(); }},
        {"AdmobBanner", &AdsManager::AdmobBannerCallBack, "AdmobBannerTimeOut",
         [](AdsManager& m) { if (m.AdmobManager) m.AdmobManager->RequestBanners(); }},
        {"MaxSqaureBanner", &AdsManager::MaxSquareBannerCallBack, "MaxSquareBannerTimeOut",
         [](AdsManager& m) { if (m.maxAds) m.maxAds->InitializeMRecAds(); }},
        {"AdmobSqaureBanner", &AdsManager::AdmobSquareBannerCallBack, "AdmobSqaureBannerTimeOut",
         [](AdsManager& m) { if (m.AdmobManager) m.AdmobManager->RequestSqaureBanners(); }},
        {"AdmobIntersitial", &AdsManager::AdmobIntersitialCallBack, "AdmobIntersitialTimeOut",
         [](AdsManager& m) { if (m.AdmobManager) m.AdmobManager->RequestInterstitial(); }},
        {"MaxIntersitial", &AdsManager::MaxIntersitialCallBack, "MaxIntersitialTimeOut",
         [](AdsManager& m) { if (m.maxAds) m.maxAds->LoadInterstitial(); },
         [](const AdsManager& m) { return MaxHears(m, false); }},
        {"MaxRewardedVideo", &AdsManager::MaxRewardedCallBack, "MaxRewardedVideoTimeOut",
         [](AdsManager& m) { if (m.maxAds) m.maxAds->LoadRewardedAd(); },
         [](const AdsManager& m) { return MaxHears(m, true); }},
        {"AdmobRewardedVideo", &AdsManager::AdmobRewardedCallBack, "AdmobRewardedVideoTimeOut",
         [](AdsManager& m) { if (m.AdmobManager) m.AdmobManager->RequestRewardBasedVideo(); }},
    };
    for (const auto& e : entries)
        if (e.name == name) return &e;
    // Names must match exactly, including spellings such as "MaxSqaureBanner"; an unknown name
    // makes RequestAdWrapper skip that entry.
    return nullptr;
}

// Parentheses matter: they give 70 hyphens, while braces would build a two-character string from
// the codes 70 and '-'.
const std::string kHyphens(70, '-');
} // namespace

void SDKManager::StartRequestTimeOut(const std::string& timerName, int seconds, std::function<void()> callback) {
    auto& go = GameObject::Create(timerName);
    go.AddComponent<RequestTimeOut>().StartTimer(seconds, std::move(callback));
}

Task SDKManager::StartLoadingAds() {
    Ref<SDKManager> self(this);
    // A destroyed manager or a missing initializer also ends the wait, so the coroutine cannot
    // hang on a flag that nobody will set.
    WaitUntil admobDone{[self] {
        return !self || !self->pluginsInitializerScript || IsFinished(self->pluginsInitializerScript->AdmobIsInitialized);
    }};
    co_await std::move(admobDone);
    WaitUntil maxDone{[self] {
        return !self || !self->pluginsInitializerScript ||
               IsFinished(self->pluginsInitializerScript->MaxMediationIsInitialized);
    }};
    co_await std::move(maxDone);
    for (const auto& entry : adsOrderScriptable.AdsCallingOrder) Print::Message({Print::ADStatusTag, entry});
    Print::Message({Print::ADStatusTag, kHyphens});
    co_await StartRequestingAds();
}

Task SDKManager::StartRequestingAds() {
    Print::Message({Print::ADStatusTag, "Ads Loading Started"});
    // The loop is suspended between requests, so it walks its own copy; a change to the order list
    // meanwhile can neither break the iteration nor alter this run.
    const std::vector<std::string> order = adsOrderScriptable.AdsCallingOrder;
    for (const auto& entry : order) {
        if (!adsManager) co_return;
        co_await RequestAdWrapper(entry);
    }
    StartUpTimeline::Mark("ad loading done");
}

Task SDKManager::RequestAdWrapper(std::string request) {
    const RequestEntry* entry = Find(request);
    if (!entry || !adsManager) co_return;
    // The waits below span many frames, so the manager is held as a Ref and tested after each one.
    Ref<AdsManager> manager = adsManager;
    if (entry->heard) {
        // MAX registers its full-screen handlers a while after it starts; an answer raised before
        // then is lost and the entry would only end by its time-out.
        WaitUntil heard{[manager, entry] { return !manager || entry->heard(*manager); }};
        // The time-out starts only after the load call, so time spent here does not count against
        // the entry's seconds. This wait has no limit of its own.
        co_await std::move(heard);
        if (!manager) co_return;
    }
    StartUpTimeline::Mark("ad loading: " + request + " asked for");
    entry->load(*manager);
    if (!manager) co_return;
    // Publishes the status as the load call left it; the last line of this method replaces it with
    // the settled one.
    manager->CurrentRequestInProcess = manager.get()->*(entry->status);
    const auto status = entry->status;
    // Gives the wait below an end when the network stays silent: with the default of 8, the status
    // turns to TimeOut after 8 s of game time. The timer is not stopped when the request settles
    // earlier, so the callback leaves a Loaded status alone.
    StartRequestTimeOut(entry->timer, AdRequestTimeOutValue, [manager, status] {
        if (manager && manager.get()->*status != AdCallBack::Loaded) manager.get()->*status = AdCallBack::TimeOut;
    });
    Print::Message({Print::ADStatusTag, "Loading " + request + "........."});
    // Polls the status field itself, so it makes no difference whether the network or the timer
    // wrote it. Until it settles, StartRequestingAds does not reach the next entry.
    WaitUntil settled{[manager, status] { return !manager || IsSettled(manager.get()->*status); }};
    co_await std::move(settled);
    if (!manager) co_return;
    StartUpTimeline::Mark("ad loading: " + request + " " + std::string(AdCallBackName(manager.get()->*status)));
    Print::Message({Print::ADStatusTag, request, AdCallBackName(manager.get()->*status)});
    manager->CurrentRequestInProcess = manager.get()->*status;
}

} // namespace TorvexMediation
