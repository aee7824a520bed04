#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "mediation/initialization_process.hpp"
#include "mediation/plugins_in_use.hpp"

namespace TorvexMediation {

/// Starts the outside services one after another in PluginOrder, waits for each to finish
/// (successfully or not) and then decides the overall state. A service that does not report
/// within PluginStartBound seconds counts as failed, so no service can hold the splash for ever.
class PluginsInitializerScript : public engine::Component {
public:
    /// The start order; lists each of the six services once. Consent comes first, then the ad
    /// networks, so their first ads load while the rest starts.
    std::vector<PluginsInUse> PluginOrder{PluginsInUse::GDPR,     PluginsInUse::Admob, PluginsInUse::Max,
                                          PluginsInUse::Firebase, PluginsInUse::GA,    PluginsInUse::Adjust};
    InitializationProcess AllSDKInitialized = InitializationProcess::None;
    InitializationProcess GDPRInitialization = InitializationProcess::None;
    InitializationProcess FirebaseInitialized = InitializationProcess::None;
    InitializationProcess AdmobIsInitialized = InitializationProcess::None;
    InitializationProcess MaxMediationIsInitialized = InitializationProcess::None;
    InitializationProcess GameAnalyticsInitialization = InitializationProcess::None;
    InitializationProcess AdjustInitialization = InitializationProcess::None;
    InitializationProcess CurrentProcess = InitializationProcess::None;
    /// Seconds of game time since start-up, frozen once every service finished.
    float TimeTaken = 0;
    /// TimeTaken when the previous service finished.
    float LastTime = 0;
    /// Seconds (real time) one service may take to report; read from the "mediation" services
    /// setting "pluginStartTimeoutSeconds" when start-up begins.
    float PluginStartBound = kDefaultPluginStartBound;
    static constexpr float kDefaultPluginStartBound = 12;

    engine::Task StartInitializingPlugins();
    engine::Task InitialzeThisPlugin(PluginsInUse plugin);
    engine::Task CheckSDKStatusToProceed();
    /// The state field of a service.
    InitializationProcess& StateOf(PluginsInUse plugin);

    void Start() override;
    void Update() override;

private:
    void InitialzeMaxMediation();
    void InitialzeAdmob();
    void InitialzeGameAnalytics();
    void InitialzeAdjust();
    void InitialzeFirebase();
    void InitializeGDPR();
    /// Copies the states the services keep themselves (remote configuration).
    void MirrorStates();
};

} // namespace TorvexMediation
