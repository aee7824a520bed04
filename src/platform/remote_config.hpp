#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/config_value.hpp"

namespace platform {

/// Wall-clock time as the service reports it.
using ServiceTime = std::chrono::system_clock::time_point;
/// "2026-05-01 12:34:56 UTC"; "never" for the zero time.
std::string FormatServiceTime(ServiceTime t);

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

/// What the service says about its last fetch.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    ServiceTime throttledEndTime{}; ///< until when fetches are refused (zero when not throttled)
    ServiceTime fetchTime{};        ///< time of the last successful fetch (zero before one)
};

/// How a fetch task ended: `completed` only when it ran to completion; `error` says why not.
struct FetchResult {
    bool completed = false;
    std::string error;
};

/// The remote-configuration client stand-in. It keeps installed defaults, fetched values and
/// activated values in memory for the run of the app; its timing and failures follow the
/// "remoteConfig" services settings, and the server's values come from a JSON object of
/// key → boolean, number or text (content/remote_config.json unless another file is chosen).
/// Every answer arrives on the main thread, in a later frame.
class RemoteConfig {
public:
    using Defaults = std::vector<std::pair<std::string, ConfigDefault>>;
    /// The largest file of server values read: a real project's whole template stays far below it.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    /// The default instance; it lives as long as the app (the service host).
    static RemoteConfig& DefaultInstance();

    /// Installs the defaults (replacing earlier ones); `done` once they are in place.
    void SetDefaultsAsync(const Defaults& defaults, std::function<void()> done);
    /// Asks the server for its values unless a successful fetch is younger than
    /// `cacheExpirationSeconds` (0: always ask). `done` when the server answered.
    void FetchAsync(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done);
    /// Makes the fetched values the ones read; `done(true)` when new values were activated.
    void ActivateAsync(std::function<void(bool)> done);

    /// The activated server value, else the installed default, else the static (empty) value.
    ConfigValue GetValue(std::string_view key) const;
    const ConfigInfo& Info() const { return m_info; }

    // Where the server's values come from (for the whole process, not one run).
    static std::filesystem::path DefaultServerFile();
    /// The message when `file` does not exist.
    static std::optional<std::string> UseServerFile(const std::filesystem::path& file);
    static void UseDefaultServerFile();
    /// Serves these values instead of a file (tests); `name` stands in messages.
    static void UseServerJson(nlohmann::json values, std::string name = "test server values");

private:
    struct Installed {
        std::string text;
        ConfigDefault value;
    };
    std::map<std::string, std::string, std::less<>> ReadServer() const;

    std::map<std::string, Installed, std::less<>> m_defaults;
    std::map<std::string, std::string, std::less<>> m_fetched;
    std::map<std::string, std::string, std::less<>> m_active;
    bool m_fetchedPending = false; ///< fetched values not activated yet
    bool m_hasFetched = false;
    ConfigInfo m_info;
};

} // namespace platform
