#pragma once
#include <string>
#include <string_view>

namespace platform {

/// Outcome of the platform's dependency check for the remote-configuration client.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

/// How the remote-configuration stand-in behaves: the "remoteConfig" section of the services
/// settings. The defaults behave like a healthy network.
struct RemoteConfigBehaviour {
    enum class Fetch { Success, Error, Throttled, Pending, NoAnswer };

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    bool dependencyAnswers = true;      ///< false: the dependency check never completes
    double dependencySeconds = 0.02;    ///< time the dependency check takes, seconds
    double defaultsSeconds = 0.0;       ///< time installing the defaults takes (next frame at least)
    Fetch fetch = Fetch::Success;
    double fetchSeconds = 0.15;         ///< time the server takes to answer a fetch
    std::string errorMessage = "The fetch failed: the network is unreachable";
    double throttleSeconds = 3600;      ///< a throttled fetch may be retried this long after it
    double activateSeconds = 0.0;       ///< time activation takes (next frame at least)

    /// Reads the section (once per choice of settings); bad fields are logged and keep these
    /// defaults.
    static RemoteConfigBehaviour Load();
};

} // namespace platform
