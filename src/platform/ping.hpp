#pragma once
#include <memory>
#include <string>

namespace platform {

/// One ping to an IPv4 address (stand-in): done after the "ads" setting "pingMs" of real time,
/// or never with "pingNoAnswer".
class Ping {
public:
    explicit Ping(std::string address);
    bool isDone() const;
    /// Round trip in milliseconds once done; -1 before.
    int time() const;
    const std::string& address() const { return m_address; }

private:
    struct Result {
        bool done = false;
        int ms = -1;
    };
    std::string m_address;
    std::shared_ptr<Result> m_result;
};

} // namespace platform
