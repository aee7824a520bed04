/*
 * Queues a single answer at construction and keeps the result in a shared record that the callback
 * holds weakly, so an answer arriving after the ping and its copies are gone does nothing.
 */
#include "platform/ping.hpp"

#include <cmath>

#include "platform/ad_network_behaviour.hpp"
#include "platform/service_host.hpp"

namespace platform {

Ping::Ping(std::string address) : m_address(std::move(address)), m_result(std::make_shared<Result>()) {
    const auto& b = AdsBehaviour::Current();
    if (b.pingNoAnswer) return;
    std::weak_ptr<Result> weak = m_result;
    const int ms = int(std::lround(b.pingMs));
    ServiceHost::Get().After(b.pingMs / 1000.0, [weak, ms] {
        if (auto r = weak.lock()) {
            r->done = true;
            r->ms = ms;
        }
    });
}

bool Ping::isDone() const { return m_result->done; }
int Ping::time() const { return m_result->ms; }

} // namespace platform
