/*
 * Brings up remote configuration as a chain of callbacks: dependency check, installing defaults,
 * fetch, activation. FirebaseInitialized records the progress, and a watch coroutine marks the
 * start as failed if the fetch has not answered in time. Steps that arrive after that are ignored,
 * so a late answer cannot reverse the failure. GetKey can be called at any stage, because it falls
 * back to the built-in table when the service has no value.
 */
#include "mediation/firebase_manager.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/print.hpp"
#include "platform/firebase_analytics.hpp"
#include "platform/service_host.hpp"
#include "platform/services_settings.hpp"

namespace TorvexMediation {
using namespace engine;
using platform::ConfigValue;
using platform::RemoteConfig;

namespace {
// Failure lines are written whatever "ShowVerbose" says: the switch is itself a remote value, so
// it can only be on after a successful fetch, and a gated failure line could never be seen.
void Warn(std::initializer_list<std::string_view> parts) { Log::Warning(Print::Join(parts)); }

// %g drops trailing zeros: 10.0 is written "10" and 2.5 stays "2.5".
std::string Seconds(float s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(s));
    return buf;
}
} // namespace

void FirebaseManager::ConfigFireBase() {
    // Only the first call starts anything. Nothing here sets the state back to None, so a failed
    // start is not repeated by calling again.
    if (FirebaseInitialized != InitializationProcess::None) return;
    FirebaseInitialized = InitializationProcess::InProgress;

    platform::SettingsSection settings = platform::ServicesSettings::Section("mediation");
    StartUpBound = float(settings.Number("remoteConfigTimeoutSeconds", kDefaultStartUpBound, 0.5, 600));
    m_waitingForService = true;
    // Started before the dependency check, so one bound covers the check, the defaults and the
    // fetch together, not each step separately.
    StartCoroutine(WatchBound(StartUpBound));

    // The callbacks hold a Ref and test it, so an answer that comes after this component is
    // destroyed does nothing.
    Ref<FirebaseManager> self(this);
    platform::FirebaseApp::CheckAndFixDependenciesAsync([self](platform::DependencyStatus status) {
        if (self) self->OnDependencies(status);
    });
}

Task FirebaseManager::WatchBound(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    // The fetch answer or a failed dependency check clears m_waitingForService, and the watch then
    // ends without effect.
    if (!m_waitingForService || IsFinished(FirebaseInitialized)) co_return;
    // This flag is what makes Late turn away the remaining callbacks.
    m_timedOut = true;
    m_waitingForService = false;
    FirebaseInitialized = InitializationProcess::Failed;
    Warn({Print::FirebaseTag, "No answer from remote configuration within " + Seconds(seconds) +
                                  " s; the built-in defaults stand"});
}

// Called first in every step up to the fetch answer. OnActivated needs no such test: OnFetched has
// already cleared m_waitingForService, so the watch can no longer time out.
bool FirebaseManager::Late(std::string_view what) const {
    if (!m_timedOut) return false;
    Log::Info(Print::Join({Print::FirebaseTag, std::string(what) + " arrived after the time limit; ignored"}));
    return true;
}

void FirebaseManager::OnDependencies(platform::DependencyStatus status) {
    if (Late("The dependency check")) return;
    if (status != platform::DependencyStatus::Available) {
        // Cleared so that the watch does not report a timeout on top of this failure.
        m_waitingForService = false;
        FirebaseInitialized = InitializationProcess::Failed;
        Log::Error("Could not resolve all Firebase dependencies: " + std::string(platform::DependencyStatusName(status)));
        return;
    }
    app = platform::FirebaseApp::DefaultInstance();

    platform::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    RemoteConfig::Defaults defaults = CustomAdsScript::AddRemoteConfigDefaultValues();
    Print::Message({Print::FirebaseTag, "Default Values"});
    Ref<FirebaseManager> self(this);
    // The fetch is started from the completion callback, so the defaults are in place before any
    // remote value is requested.
    RemoteConfig::DefaultInstance().SetDefaultsAsync(defaults, [self] {
        if (self) self->OnDefaultsSet();
    });
}

void FirebaseManager::OnDefaultsSet() {
    if (Late("Installing the defaults")) return;
    Print::Message({Print::FirebaseTag, "Default Values Are Set"});
    for (const auto& [key, value] : CustomAdsScript::AddRemoteConfigDefaultValues())
        Print::Message({Print::FirebaseTag, "Key", key, "Value", CustomAdsScript::BoxedText(value)});
    Print::Message({Print::FirebaseTag, "Fetching data"});
    Ref<FirebaseManager> self(this);
    RemoteConfig::DefaultInstance().FetchAsync(0, [self](const platform::FetchResult& result) {
        if (self) self->OnFetched(result);
    });
}

void FirebaseManager::OnFetched(const platform::FetchResult& result) {
    if (Late("The fetch answer")) return;
    m_waitingForService = false;
    if (!result.completed) {
        FirebaseInitialized = InitializationProcess::Failed;
        Warn({Print::FirebaseTag, "Fetch Failed", result.error});
    }
    const platform::ConfigInfo& info = RemoteConfig::DefaultInstance().Info();
    switch (info.lastFetchStatus) {
    case platform::LastFetchStatus::Success: {
        Ref<FirebaseManager> self(this);
        // The activation result is ignored: either value leads to OnActivated, and the start
        // counts as successful only from there.
        RemoteConfig::DefaultInstance().ActivateAsync([self](bool) {
            if (self) self->OnActivated();
        });
        break;
    }
    case platform::LastFetchStatus::Failure:
        // The state is set for whatever reason is given; only the two reasons below add a log
        // line.
        FirebaseInitialized = InitializationProcess::Failed;
        if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled)
            Warn({Print::FirebaseTag, "Fetch throttled until " + platform::FormatServiceTime(info.throttledEndTime)});
        else if (info.lastFetchFailureReason == platform::FetchFailureReason::Error)
            Warn({Print::FirebaseTag, "Fetch failed for unknown reason"});
        break;
    case platform::LastFetchStatus::Pending:
        FirebaseInitialized = InitializationProcess::Failed;
        Warn({Print::FirebaseTag, "Latest Fetch call still pending."});
        break;
    case platform::LastFetchStatus::NoFetchYet:
        // The service answered without recording a fetch; waiting on would never end.
        FirebaseInitialized = InitializationProcess::Failed;
        Warn({Print::FirebaseTag, "Fetch answered without a status"});
        break;
    }
}

void FirebaseManager::OnActivated() {
    Print::Message({Print::FirebaseTag, "Remote data loaded and ready in " +
                                            platform::FormatServiceTime(RemoteConfig::DefaultInstance().Info().fetchTime)});
    InitializeFirebaseVariables();
}

void FirebaseManager::InitializeFirebaseVariables() {
    CustomAdsScript::PrintRemoteValues();
    // Set last, so code waiting for this state goes on only after activation, when the fetched
    // values can be read.
    FirebaseInitialized = InitializationProcess::Successfull;
}

// Looks in order at the service's value, the built-in default, and finally the empty Static value.
ConfigValue FirebaseManager::GetKey(std::string_view key) {
    // Reading never starts the service: a read while the app shuts down must not create objects.
    ConfigValue v = platform::ServiceHost::Find() ? RemoteConfig::DefaultInstance().GetValue(key)
                                                  : ConfigValue(std::string(key), "", ConfigValue::Source::Static);
    if (v.source() != ConfigValue::Source::Static) return v;
    // A Static source means the service had nothing for the key. Reading "AdTime" before the
    // defaults are installed thus still gives 20, marked as Default, while a key outside the table
    // keeps its Static value.
    if (auto d = CustomAdsScript::DefaultOf(key)) {
        std::string text = platform::ConfigDefaultText(*d);
        return ConfigValue(std::string(key), text, ConfigValue::Source::Default, text);
    }
    return v;
}

} // namespace TorvexMediation
