#include "mediation/internet_connectivity.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "platform/ping.hpp"

namespace TorvexMediation {
using namespace engine;

void InternetConnectivity::CheckInternetConnection(float timeOutSeconds, long long thresholdMs, Callback callback) {
    timeOut = timeOutSeconds;
    ping = thresholdMs;
    if (busy) return;
    busy = true;
    m_callback = std::move(callback);
    StartCoroutine(PingTask());
}

Task InternetConnectivity::PingTask() {
    m_ping = std::make_shared<platform::Ping>(kAddress);
    // The wait is measured on the clock rather than by adding up frame times: polled every
    // 0.05 s, a sum of single frames would stretch a 1 s limit to several seconds.
    const double started = Time::realtimeSinceStartup;
    for (;;) {
        co_await WaitForSecondsRealtime{0.05f};
        if (m_ping->isDone()) break;
        if (tempTime >= timeOut) break;
        tempTime = float(Time::realtimeSinceStartup - started);
    }
    busy = false;
    const float elapsed = tempTime;
    tempTime = 0;
    // A finished ping is judged by its own round trip; the waiting time only decides a time-out.
    const bool answered = m_ping->isDone();
    const long long measured = answered ? m_ping->time() : -1;
    Callback done = std::move(m_callback);
    if (done) {
        if (!answered || elapsed >= timeOut) done(false, measured);
        else done(measured < ping, measured);
    }
    GameObject::Destroy(&gameObject());
}

} // namespace TorvexMediation
