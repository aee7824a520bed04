/*
 * Runs start-up as cooperating coroutines. One walks PluginOrder, starts a child coroutine for
 * each service and waits on CurrentProcess, which the child sets once its service has finished or
 * run out of time. The starter methods at the end either write their service's state field or hand
 * over to a manager, and MirrorStates copies in the states that the Firebase and consent managers
 * keep. After the last service, a final coroutine turns the separate states into AllSDKInitialized
 * and sets off what waits for it, such as the internet check and the consent callback.
 */
#include "mediation/plugins_initializer_script.hpp"

#include <cstdio>

#include "engine/core/time.hpp"
#include "engine/core/log.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation/gdpr_consent_handler.hpp"
#include "mediation/loading_script.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/firebase_manager.hpp"
#include "mediation/networks/admob_ads.hpp"
#include "mediation/networks/max_ads.hpp"
#include "mediation/print.hpp"
#include "mediation/sdk_manager.hpp"
#include "mediation/start_up_timeline.hpp"
#include "platform/adjust.hpp"
#include "platform/device_info.hpp"
#include "platform/game_analytics.hpp"
#include "platform/partners.hpp"
#include "platform/services_settings.hpp"

namespace TorvexMediation {
using namespace engine;

namespace {
// 12 becomes "12.0"; snprintf cuts longer output to fit the buffer.
std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    return buf;
}
/// A partner the services settings switch off is not started at all; it counts as failed, so
/// start-up goes on without it as it does for a service that cannot start.
bool SwitchedOff(platform::Partner partner) {
    if (platform::Partners::Enabled(partner)) return false;
    Print::Message({Print::SDKTag, "Plugin", std::string(platform::Partners::DisplayName(partner)), "switched off"});
    return true;
}
/// The plugin's name, with what it is for where the name does not say it.
std::string Named(PluginsInUse plugin) {
    std::string name(PluginName(plugin));
    if (plugin == PluginsInUse::GDPR) return name + " (consent)";
    if (plugin == PluginsInUse::Firebase) return name + " (remote configuration)";
    return name;
}
// Applies only with DeviceCheck on and an SDKManager present. 1024 MB still counts as low, 1025
// does not.
bool LowMemory() {
    auto sdk = SDKManager::Instance;
    return sdk && sdk->DeviceCheck && platform::DeviceInfo::SystemMemorySizeMB() <= 1024;
}
} // namespace

// Returns a reference, so a write through it lands in the service's own field. A value outside the
// listed cases ends at CurrentProcess.
InitializationProcess& PluginsInitializerScript::StateOf(PluginsInUse plugin) {
    switch (plugin) {
    case PluginsInUse::Max: return MaxMediationIsInitialized;
    case PluginsInUse::Admob: return AdmobIsInitialized;
    case PluginsInUse::GA: return GameAnalyticsInitialization;
    case PluginsInUse::Adjust: return AdjustInitialization;
    case PluginsInUse::Firebase: return FirebaseInitialized;
    case PluginsInUse::GDPR: return GDPRInitialization;
    }
    return CurrentProcess;
}

void PluginsInitializerScript::Start() { LastTime = 0; }

void PluginsInitializerScript::Update() {
    MirrorStates();
    if (AllSDKInitialized != InitializationProcess::Successfull) TimeTaken += Time::deltaTime;
}

// Called every frame and again around the waits, so a state is fresh when it is tested, whatever
// order the components update in. Since Failed is left alone, a late answer cannot revive a
// service: consent that reports after 13 seconds against a bound of 12 stays Failed. A None from
// the consent handler is not copied, so it cannot wipe a state already set here.
void PluginsInitializerScript::MirrorStates() {
    auto sdk = SDKManager::Instance;
    // Remote configuration keeps its own state; a bound that already failed it stays failed.
    if (sdk && sdk->firebaseManager && FirebaseInitialized != InitializationProcess::Failed)
        FirebaseInitialized = sdk->firebaseManager->FirebaseInitialized;
    // The consent step keeps its own state too; a bound that failed it stays failed.
    if (sdk && sdk->gDPRConsentHandler && GDPRInitialization != InitializationProcess::Failed &&
        sdk->gDPRConsentHandler->GDPRInitialization != InitializationProcess::None)
        GDPRInitialization = sdk->gDPRConsentHandler->GDPRInitialization;
}

Task PluginsInitializerScript::StartInitializingPlugins() {
    for (PluginsInUse p : PluginOrder) Print::Message({Print::SDKTag, "Order", PluginName(p)});
    Print::Message({Print::SDKTag, std::string(70, '-')});
    // Read before the first service starts, so one value applies to the whole run.
    PluginStartBound = float(platform::ServicesSettings::Section("mediation")
                                 .Number("pluginStartTimeoutSeconds", kDefaultPluginStartBound, 1, 3600));
    co_await WaitForSeconds{1};
    // Must be set before CheckSDKStatusToProceed starts, because that coroutine ends at once in
    // any other state.
    AllSDKInitialized = InitializationProcess::InProgress;
    Print::Message({Print::SDKTag, "Initializing......."});
    for (PluginsInUse p : PluginOrder) {
        // The child runs up to its first wait inside this call and has already set CurrentProcess
        // to InProgress, so the test below cannot see the previous service's result.
        StartCoroutine(InitialzeThisPlugin(p));
        // A service that answers at once (GameAnalytics, Adjust) lets the next one start in the
        // same frame instead of a frame later.
        if (IsFinished(CurrentProcess)) continue;
        // Built before the co_await: GCC 12 mishandles a temporary holding a non-trivial function.
        WaitUntil finished{[this] { return IsFinished(CurrentProcess); }};
        co_await std::move(finished);
    }
    StartCoroutine(CheckSDKStatusToProceed());
}

Task PluginsInitializerScript::InitialzeThisPlugin(PluginsInUse plugin) {
    InitializationProcess& state = StateOf(plugin);
    state = InitializationProcess::InProgress;
    CurrentProcess = InitializationProcess::InProgress;
    StartUpTimeline::Mark("plugin " + Named(plugin) + " started");
    switch (plugin) {
    case PluginsInUse::Max: InitialzeMaxMediation(); break;
    case PluginsInUse::Admob: InitialzeAdmob(); break;
    case PluginsInUse::GA: InitialzeGameAnalytics(); break;
    case PluginsInUse::Adjust: InitialzeAdjust(); break;
    case PluginsInUse::Firebase: InitialzeFirebase(); break;
    case PluginsInUse::GDPR: InitializeGDPR(); break;
    }
    // Taken after the starter has returned, so time spent inside that call does not count. Started
    // at 5.0 with a bound of 12, the service is given up at 17.0, in real time.
    const double started = Time::realtimeSinceStartup;
    const float bound = PluginStartBound;
    WaitUntil reported{[this, plugin, started, bound] {
        MirrorStates();
        return IsFinished(StateOf(plugin)) || Time::realtimeSinceStartup - started >= bound;
    }};
    // Picks up an answer given during the starter call; the wait is then skipped and the coroutine
    // finishes in the same frame.
    MirrorStates();
    if (!IsFinished(StateOf(plugin))) co_await std::move(reported);
    if (!IsFinished(StateOf(plugin))) {
        // A service that never reports must not hold the game on the splash screen: it counts
        // as failed, and the game goes on without it.
        StateOf(plugin) = InitializationProcess::Failed;
        Log::Warning(Print::Join({Print::SDKTag, "Plugin", PluginName(plugin), "no answer within " + OneDecimal(bound) +
                                                                                    " s; counted as Failed"}));
    }
    // This releases StartInitializingPlugins. Nothing below suspends, so LastTime is up to date
    // before the next service starts.
    CurrentProcess = StateOf(plugin);
    StartUpTimeline::Mark("plugin " + Named(plugin) + " reported " + std::string(InitializationProcessName(CurrentProcess)));
    // With TimeTaken at 3.5 and LastTime at 1.2 this prints 2.3. The first service's figure also
    // includes the one-second delay before start-up.
    Print::Message({Print::SDKTag, "Plugin", PluginName(plugin), "Status", InitializationProcessName(CurrentProcess),
                    "Time Taken", OneDecimal(TimeTaken - LastTime)});
    LastTime = TimeTaken;
}

// Each pass waits exactly once, either before the decision when the bar is in use or at the end
// when it is not, so the loop cannot spin within a frame. After success, the next pass sees the
// changed state and returns.
Task PluginsInitializerScript::CheckSDKStatusToProceed() {
    for (;;) {
        if (AllSDKInitialized != InitializationProcess::InProgress) co_return;
        MirrorStates();
        // Failed counts as finished, so the overall Successfull means that start-up is over, not
        // that every service works.
        const bool ready = IsFinished(GameAnalyticsInitialization) && IsFinished(FirebaseInitialized) &&
                           IsFinished(AdmobIsInitialized) && IsFinished(MaxMediationIsInitialized) &&
                           IsFinished(GDPRInitialization) && IsFinished(AdjustInitialization);
        auto sdk = SDKManager::Instance;
        const bool barInUse = sdk && sdk->loadingScript && sdk->loadingScript->IsUsingLoading;
        // With the bar on screen, a second's pause before success lets the player see it fill.
        if (barInUse) co_await WaitForSecondsRealtime{1};
        // The state may have changed during the pause, so it is tested again before anything is
        // announced.
        if (AllSDKInitialized != InitializationProcess::InProgress) co_return;
        if (ready) {
            AllSDKInitialized = InitializationProcess::Successfull;
            StartUpTimeline::Mark("all services finished");
            // Fetched again because the pause above may have outlived the earlier instance.
            sdk = SDKManager::Instance;
            if (sdk) {
                sdk->StartCheckingInternetConnection = true;
                // Session 1 passes false, session 2 and later pass true.
                sdk->AppOpenForMainMenu(CustomAdsScript::SeassionNumber() > 1);
            }
            // Consent that failed or timed out is reported as false, the same as a refusal to
            // proceed.
            if (auto a = AnalyticsManager::Instance) a->ConsentCallBack(GDPRInitialization == InitializationProcess::Successfull);
            if (auto ads = CustomAdsScript::Instance) ads->ResetTimerOnStartAdTime();
        }
        Print::Message({Print::SDKTag, "All Plugins", InitializationProcessName(AllSDKInitialized), "Time Takken",
                        OneDecimal(TimeTaken)});
        if (!barInUse) co_await WaitForSecondsRealtime{0.5f};
    }
}

// Writes the state only on failure. After the hand-over it stays InProgress until the network side
// reports or the bound expires.
void PluginsInitializerScript::InitialzeMaxMediation() {
    if (LowMemory() || SwitchedOff(platform::Partner::AppLovinMax)) {
        MaxMediationIsInitialized = InitializationProcess::Failed;
        return;
    }
    auto sdk = SDKManager::Instance;
    if (sdk && sdk->adsManager && sdk->adsManager->maxAds) sdk->adsManager->maxAds->InitializeMaxMediation();
    else MaxMediationIsInitialized = InitializationProcess::Failed;
}

// Follows the same pattern as MAX; on a low-memory device the partner switch is not even
// consulted, so no "switched off" line is printed.
void PluginsInitializerScript::InitialzeAdmob() {
    if (LowMemory() || SwitchedOff(platform::Partner::AdMob)) {
        AdmobIsInitialized = InitializationProcess::Failed;
        return;
    }
    auto sdk = SDKManager::Instance;
    if (sdk && sdk->adsManager && sdk->adsManager->AdmobManager) sdk->adsManager->AdmobManager->InitializeAdmob();
    else AdmobIsInitialized = InitializationProcess::Failed;
}

// Successfull is set as soon as both calls return, so this service never needs the wait.
void PluginsInitializerScript::InitialzeGameAnalytics() {
    if (SwitchedOff(platform::Partner::GameAnalytics)) {
        GameAnalyticsInitialization = InitializationProcess::Failed;
        return;
    }
    platform::GameAnalytics::Initialize();
    platform::GameAnalytics::SubscribeMaxImpressions();
    GameAnalyticsInitialization = InitializationProcess::Successfull;
}

void PluginsInitializerScript::InitialzeAdjust() {
    if (SwitchedOff(platform::Partner::Adjust)) {
        AdjustInitialization = InitializationProcess::Failed;
        return;
    }
    using Environment = platform::AdjustConfig::Environment;
    auto sdk = SDKManager::Instance;
    if (!sdk) {
        AdjustInitialization = InitializationProcess::Failed;
        return;
    }
    // Stored in the shared settings first, because both the log line and the start call read it
    // from there.
    sdk->adjust.environment = sdk->InTestingMode ? Environment::Sandbox : Environment::Production;
    Print::Message({Print::SDKTag, "Adjust Environment",
                    sdk->adjust.environment == Environment::Sandbox ? "Sandbox" : "Production"});
    // Without its token the SDK does not start; saying it did would hide that attribution is off.
    AdjustInitialization = platform::Adjust::Start({sdk->adjust.appToken, sdk->adjust.environment})
                               ? InitializationProcess::Successfull
                               : InitializationProcess::Failed;
}

// Success arrives through MirrorStates from the manager's own field. A Failed written here also
// stops MirrorStates from copying over it.
void PluginsInitializerScript::InitialzeFirebase() {
    auto sdk = SDKManager::Instance;
    if (SwitchedOff(platform::Partner::Firebase)) FirebaseInitialized = InitializationProcess::Failed;
    else if (sdk && sdk->firebaseManager) sdk->firebaseManager->ConfigFireBase();
    else FirebaseInitialized = InitializationProcess::Failed;
}

// The state is copied straight after the call, in case the handler finished at once; later changes
// come through MirrorStates.
void PluginsInitializerScript::InitializeGDPR() {
    auto sdk = SDKManager::Instance;
    if (sdk && sdk->gDPRConsentHandler) {
        sdk->gDPRConsentHandler->StartGDPRConsentInitialization();
        GDPRInitialization = sdk->gDPRConsentHandler->GDPRInitialization;
    } else {
        GDPRInitialization = InitializationProcess::Failed;
    }
}

} // namespace TorvexMediation
