/*
 * Joins the parts of a log line and hands it to the engine log while the remote switch is on. Both
 * Message overloads go through Write, which tests Verbose before it joins anything; Join skips
 * that test, so callers can build text for other log levels.
 */
#include "mediation/print.hpp"

#include "engine/core/log.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/firebase_manager.hpp"

namespace TorvexMediation {

namespace {
template <class Parts> std::string JoinParts(const Parts& parts) {
    std::string line;
    for (const auto& part : parts) {
        // An empty first part adds no separator: "", "A", "B" gives "A : B".
        if (!line.empty()) line += " : ";
        line += part;
    }
    return line;
}

template <class Parts> void Write(const Parts& parts) {
    if (!Print::Verbose()) return;
    std::string line = JoinParts(parts);
    if (!line.empty()) engine::Log::Info(line);
}
} // namespace

std::string Print::Join(std::initializer_list<std::string_view> parts) { return JoinParts(parts); }
std::string Print::Join(const std::vector<std::string>& parts) { return JoinParts(parts); }
void Print::Message(std::initializer_list<std::string_view> parts) { Write(parts); }
void Print::Message(const std::vector<std::string>& parts) { Write(parts); }

bool Print::Verbose() { return FirebaseManager::GetKey(CustomAdsScript::ShowVerbose).BooleanValue(); }

} // namespace TorvexMediation
