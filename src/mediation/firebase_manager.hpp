#pragma once
#include <memory>
#include <string_view>

#include "engine/core/component.hpp"
#include "mediation/initialization_process.hpp"
#include "platform/config_value.hpp"
#include "platform/firebase_app.hpp"
#include "platform/remote_config.hpp"

namespace TorvexMediation {

/// Starts remote configuration: dependency check, defaults, fetch, activation, and records the
/// outcome in FirebaseInitialized. The service has `StartUpBound` seconds (real time) to answer;
/// after that the step counts as failed, the defaults stand for the run and a late answer is
/// ignored.
class FirebaseManager : public engine::Component {
public:
    /// The service's application object, kept once the dependency check found it available.
    std::shared_ptr<platform::FirebaseApp> app;
    InitializationProcess FirebaseInitialized = InitializationProcess::None;
    /// Seconds the start-up waits for the service's answers; read from the "mediation" services
    /// setting "remoteConfigTimeoutSeconds" when the start-up begins.
    float StartUpBound = 10;

    /// Starts the flow; a second call while it runs or after it ended does nothing.
    void ConfigFireBase();
    /// The value of a key: the activated server value, else the installed default, else (service
    /// not started or not usable) the game's built-in default for the key.
    static platform::ConfigValue GetKey(std::string_view key);
    /// Prints the values and marks the start-up successful.
    void InitializeFirebaseVariables();

    static constexpr float kDefaultStartUpBound = 10;

private:
    engine::Task WatchBound(float seconds);
    void OnDependencies(platform::DependencyStatus status);
    void OnDefaultsSet();
    void OnFetched(const platform::FetchResult& result);
    void OnActivated();
    /// True when an answer arrives after the bound; it is logged and dropped.
    bool Late(std::string_view what) const;

    bool m_waitingForService = false;
    bool m_timedOut = false;
};

} // namespace TorvexMediation
