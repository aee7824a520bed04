/*
 * Turns the "remoteConfig" settings section into a behaviour record and keeps it until the
 * settings generation changes. Fields that are absent or rejected keep the record's own initial
 * values, since these are passed as the fallbacks.
 */
#include "platform/remote_config_behaviour.hpp"

#include <array>

#include "platform/services_settings.hpp"

namespace platform {

namespace {
// Serves both directions, status to name and name to status. A new status needs an entry here and
// in the choices that Load accepts.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kStatusNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};
// One day, 86400 seconds. A longer time is not cut down to this but rejected in favour of the
// default.
constexpr double kLongest = 24 * 3600.0;
} // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    for (auto& [s, name] : kStatusNames)
        if (s == status) return name;
    return "UnavailableOther";
}

RemoteConfigBehaviour RemoteConfigBehaviour::Load() {
    // Generations start at 1, so 0 forces a read on the first call. Later calls return the kept
    // copy, which also keeps the warnings about bad fields from repeating at every fetch.
    static unsigned loaded = 0;
    static RemoteConfigBehaviour kept;
    if (loaded == ServicesSettings::Generation()) return kept;

    RemoteConfigBehaviour b;
    SettingsSection s = ServicesSettings::Section("remoteConfig");
    s.WarnUnknown({"dependencyStatus", "dependencySeconds", "defaultsSeconds", "fetch", "fetchSeconds", "errorMessage",
                   "throttleSeconds", "activateSeconds"});

    std::string dep = s.Choice("dependencyStatus", "Available",
                               {"Available", "UnavailableDisabled", "UnavailableInvalid", "UnavailableMissing",
                                "UnavailablePermission", "UnavailableUpdateRequired", "UnavailableUpdating",
                                "UnavailableOther", "noAnswer"});
    // "noAnswer" has no entry in the status table, so the loop below leaves the status at
    // Available; callers have to test `dependencyAnswers` first.
    if (dep == "noAnswer") b.dependencyAnswers = false;
    for (auto& [status, name] : kStatusNames)
        if (name == dep) b.dependencyStatus = status;
    b.dependencySeconds = s.Number("dependencySeconds", b.dependencySeconds, 0, kLongest);
    b.defaultsSeconds = s.Number("defaultsSeconds", b.defaultsSeconds, 0, kLongest);

    std::string fetch = s.Choice("fetch", "success", {"success", "error", "throttled", "pending", "noAnswer"});
    if (fetch == "error") b.fetch = Fetch::Error;
    else if (fetch == "throttled") b.fetch = Fetch::Throttled;
    else if (fetch == "pending") b.fetch = Fetch::Pending;
    else if (fetch == "noAnswer") b.fetch = Fetch::NoAnswer;
    b.fetchSeconds = s.Number("fetchSeconds", b.fetchSeconds, 0, kLongest);
    b.errorMessage = s.Text("errorMessage", b.errorMessage);
    // The limit here is 30 days, 2592000 seconds, unlike the one-day limit of the other times.
    b.throttleSeconds = s.Number("throttleSeconds", b.throttleSeconds, 0, 30 * kLongest);
    b.activateSeconds = s.Number("activateSeconds", b.activateSeconds, 0, kLongest);
    kept = b;
    loaded = ServicesSettings::Generation();
    return b;
}

} // namespace platform
