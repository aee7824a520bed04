#pragma once
#include <functional>
#include <memory>

#include "engine/core/component.hpp"

namespace platform {
class Ping;
}

namespace TorvexMediation {

/// One ping check on a throw-away object: pings a public resolver and reports whether the round
/// trip came in under the threshold within the time-out, then destroys its object.
class InternetConnectivity : public engine::Component {
public:
    using Callback = std::function<void(bool underControl, long long ping)>;
    float timeOut = 1.0f; ///< seconds
    long long ping = 130; ///< threshold, milliseconds
    float tempTime = 0;   ///< seconds spent waiting
    bool busy = false;

    /// Starts one ping unless one is already running.
    void CheckInternetConnection(float timeOutSeconds, long long thresholdMs, Callback callback);
    /// The address pinged: a well-known public DNS resolver.
    static constexpr const char* kAddress = "8.8.8.8";

private:
    engine::Task PingTask();
    Callback m_callback;
    std::shared_ptr<platform::Ping> m_ping;
};

} // namespace TorvexMediation
