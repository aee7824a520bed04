#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/remote_config_behaviour.hpp"

namespace platform {

/// The stand-in of the platform's application object that the remote-configuration and analytics
/// clients hang from. It exists once a dependency check has found everything available.
class FirebaseApp {
public:
    /// Checks (and, on a phone, would repair) what the clients need; `done` gets the status on the
    /// main thread once the check completes (never, when the settings say it does not answer).
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    /// The default application object; null until a check found the dependencies available.
    static std::shared_ptr<FirebaseApp> DefaultInstance();

    const std::string& name() const { return m_name; }

private:
    std::string m_name = "[DEFAULT]";
};

} // namespace platform
