#include "platform/remote_config.hpp"

#include <ctime>

#include "engine/core/file_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "platform/network.hpp"
#include "platform/remote_config_behaviour.hpp"
#include "platform/service_host.hpp"

namespace platform {
using engine::Log;
using nlohmann::json;

namespace {

// At most one of `file` and `values` is set, as the setters clear the other; with both empty the
// default file is used. `name` counts only while `values` is set.
struct ServerSource {
    std::optional<std::filesystem::path> file;
    std::optional<json> values;
    std::string name;
};

ServerSource& Server() {
    static ServerSource s;
    return s;
}

std::string ServerName() {
    const ServerSource& s = Server();
    if (s.values) return s.name;
    return s.file.value_or(RemoteConfig::DefaultServerFile()).string();
}

// The server's document: the file is read at every fetch, so edits apply to the next run.
std::optional<json> ServerDocument() {
    const ServerSource& s = Server();
    if (s.values) return *s.values;
    std::filesystem::path file = s.file.value_or(RemoteConfig::DefaultServerFile());
    const engine::FileText::Result read = engine::FileText::Read(file, RemoteConfig::kMaxFileBytes);
    if (read.status == engine::FileText::Status::TooLarge) {
        Log::Error(engine::FileText::TooLargeMessage("remote configuration: the server values", file.string(), read.size,
                                                     RemoteConfig::kMaxFileBytes) +
                   "; the server answers with no values");
        return std::nullopt;
    }
    if (read.status != engine::FileText::Status::Read) {
        Log::Warning("remote configuration: cannot read the server values " + file.string() +
                     "; the server answers with no values");
        return std::nullopt;
    }
    try {
        return engine::Resources::ParseJson(read.text, file.string());
    } catch (const engine::ContentError& e) {
        Log::Error(std::string("remote configuration: ") + e.what() + "; the server answers with no values");
        return std::nullopt;
    }
}

// Tells whether a server text can be read as the type its default holds. A text default accepts
// anything, and a type not tested by name is treated as an integer, so a new alternative in
// ConfigDefault needs a case here and in KindName.
bool Readable(const std::string& text, const ConfigDefault& as) {
    if (std::holds_alternative<bool>(as)) return ConfigValue::ParseBoolean(text).has_value();
    if (std::holds_alternative<std::string>(as)) return true;
    if (std::holds_alternative<float>(as) || std::holds_alternative<double>(as))
        return ConfigValue::ParseDouble(text).has_value();
    return ConfigValue::ParseLong(text).has_value();
}

const char* KindName(const ConfigDefault& as) {
    if (std::holds_alternative<bool>(as)) return "a boolean";
    if (std::holds_alternative<std::string>(as)) return "a text";
    if (std::holds_alternative<float>(as) || std::holds_alternative<double>(as)) return "a number";
    return "an integer";
}

constexpr const char* kOfflineMessage = "The fetch failed: the phone has no network connection";

ServiceTime Now() { return std::chrono::time_point_cast<ServiceTime::duration>(std::chrono::system_clock::now()); }

} // namespace

std::string FormatServiceTime(ServiceTime t) {
    // The zero time serves as "not set" throughout, so the epoch itself cannot be shown as a date.
    if (t == ServiceTime{}) return "never";
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return buf;
}

RemoteConfig& RemoteConfig::DefaultInstance() { return ServiceHost::Get().State<RemoteConfig>(); }

void RemoteConfig::SetDefaultsAsync(const Defaults& defaults, std::function<void()> done) {
    // The new defaults can be read at once; only `done` waits. If a key occurs twice, the later
    // entry wins.
    m_defaults.clear();
    for (const auto& [key, value] : defaults) m_defaults[key] = Installed{ConfigDefaultText(value), value};
    RemoteConfigBehaviour b = RemoteConfigBehaviour::Load();
    ServiceHost::Get().After(b.defaultsSeconds, [done = std::move(done)] {
        if (done) done();
    });
}

std::map<std::string, std::string, std::less<>> RemoteConfig::ReadServer() const {
    std::map<std::string, std::string, std::less<>> out;
    std::optional<json> doc = ServerDocument();
    // Without a document the map is empty, yet the fetch still counts as successful. Activating it
    // empties the active values, so reads fall back to the defaults.
    if (!doc) return out;
    if (!doc->is_object()) {
        Log::Error("remote configuration: " + ServerName() +
                   ": expected an object of key to value; the server answers with no values");
        return out;
    }
    // Values are kept as text whatever their JSON type: true becomes "true" and 5 becomes "5".
    // Null, arrays and objects are dropped one by one, and the other keys stay.
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        const json& v = it.value();
        if (v.is_boolean()) out[it.key()] = v.get<bool>() ? "true" : "false";
        else if (v.is_string()) out[it.key()] = v.get<std::string>();
        else if (v.is_number()) out[it.key()] = v.dump();
        else
            Log::Warning("remote configuration: " + ServerName() + ": \"" + it.key() +
                         "\" must be a boolean, a number or a text, not " + v.dump() + "; it is left out");
    }
    return out;
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done) {
    RemoteConfigBehaviour b = RemoteConfigBehaviour::Load();
    ServiceHost& host = ServiceHost::Get();

    if (cacheExpirationSeconds > 0 && m_hasFetched &&
        Now() - m_info.fetchTime < std::chrono::duration<double>(cacheExpirationSeconds)) {
        host.After(0, [this, done = std::move(done)] {
            m_info.lastFetchStatus = LastFetchStatus::Success;
            if (done) done(FetchResult{true, {}});
        });
        return;
    }

    // A server that throttled this client keeps refusing it until the end time it gave.
    if (m_info.throttledEndTime != ServiceTime{} && Now() < m_info.throttledEndTime)
        b.fetch = RemoteConfigBehaviour::Fetch::Throttled;
    // Without a network the request never leaves the phone: it fails at once, with no server
    // to be slow, silent or throttling.
    const bool offline = !Network::IsReachable();
    if (offline) {
        b.fetch = RemoteConfigBehaviour::Fetch::Error;
        b.errorMessage = kOfflineMessage;
    }
    if (b.fetch == RemoteConfigBehaviour::Fetch::NoAnswer) return;
    host.After(offline ? 0 : b.fetchSeconds, [this, b, done = std::move(done)]() mutable {
        FetchResult result;
        // The network may have gone while the request was out.
        if (!Network::IsReachable()) {
            b.fetch = RemoteConfigBehaviour::Fetch::Error;
            b.errorMessage = kOfflineMessage;
        }
        switch (b.fetch) {
        case RemoteConfigBehaviour::Fetch::Success:
            m_fetched = ReadServer();
            m_fetchedPending = true;
            m_hasFetched = true;
            m_info.lastFetchStatus = LastFetchStatus::Success;
            m_info.fetchTime = Now();
            result.completed = true;
            break;
        case RemoteConfigBehaviour::Fetch::Error:
            m_info.lastFetchStatus = LastFetchStatus::Failure;
            m_info.lastFetchFailureReason = FetchFailureReason::Error;
            result.error = b.errorMessage;
            break;
        case RemoteConfigBehaviour::Fetch::Throttled:
            m_info.lastFetchStatus = LastFetchStatus::Failure;
            m_info.lastFetchFailureReason = FetchFailureReason::Throttled;
            if (m_info.throttledEndTime == ServiceTime{} || m_info.throttledEndTime <= Now())
                m_info.throttledEndTime = Now() + std::chrono::duration_cast<ServiceTime::duration>(
                                                      std::chrono::duration<double>(b.throttleSeconds));
            result.error = "The fetch was throttled until " + FormatServiceTime(m_info.throttledEndTime);
            break;
        case RemoteConfigBehaviour::Fetch::Pending:
            m_info.lastFetchStatus = LastFetchStatus::Pending;
            result.completed = true;
            break;
        case RemoteConfigBehaviour::Fetch::NoAnswer: return;
        }
        if (done) done(result);
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    RemoteConfigBehaviour b = RemoteConfigBehaviour::Load();
    ServiceHost::Get().After(b.activateSeconds, [this, done = std::move(done)] {
        // Looked up when the callback runs, so a fetch that finishes during the wait is activated
        // too. A second activation with no fetch between them reports false and keeps the active
        // values.
        bool activated = m_fetchedPending;
        if (activated) {
            m_active.clear();
            for (const auto& [key, text] : m_fetched) {
                auto d = m_defaults.find(key);
                // The active map was just cleared, so skipping a key also drops its earlier server
                // value and GetValue returns the default. Keys without a default are taken
                // unchecked.
                if (d != m_defaults.end() && !Readable(text, d->second.value)) {
                    Log::Warning("remote configuration: " + ServerName() + ": \"" + key + "\" = \"" + text +
                                 "\" is not " + KindName(d->second.value) + "; its default \"" + d->second.text +
                                 "\" stands");
                    continue;
                }
                m_active[key] = text;
            }
            m_fetchedPending = false;
        }
        if (done) done(activated);
    });
}

// The default's text is passed along even when a server value wins. A key found in neither map
// gives an empty text marked Static.
ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    auto d = m_defaults.find(key);
    std::optional<std::string> defaultText;
    if (d != m_defaults.end()) defaultText = d->second.text;
    if (auto a = m_active.find(key); a != m_active.end())
        return ConfigValue(std::string(key), a->second, ConfigValue::Source::Remote, defaultText);
    if (defaultText) return ConfigValue(std::string(key), *defaultText, ConfigValue::Source::Default, defaultText);
    return ConfigValue(std::string(key), "", ConfigValue::Source::Static);
}

std::filesystem::path RemoteConfig::DefaultServerFile() {
    return engine::Resources::ContentRoot() / "remote_config.json";
}

std::optional<std::string> RemoteConfig::UseServerFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "cannot read the remote configuration " + file.string();
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxFileBytes)
        return engine::FileText::TooLargeMessage("the remote configuration", file.string(), size, kMaxFileBytes);
    ServerSource& s = Server();
    s.file = file;
    s.values.reset();
    return std::nullopt;
}

void RemoteConfig::UseDefaultServerFile() {
    ServerSource& s = Server();
    s.file.reset();
    s.values.reset();
}

// The values are not checked here; if they are not an object, ReadServer reports it at the next
// fetch.
void RemoteConfig::UseServerJson(json values, std::string name) {
    ServerSource& s = Server();
    s.file.reset();
    s.values = std::move(values);
    s.name = std::move(name);
}

} // namespace platform
