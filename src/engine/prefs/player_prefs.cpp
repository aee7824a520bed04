#include "engine/prefs/player_prefs.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "engine/prefs/memory_prefs_backend.hpp"
#include "engine/prefs/sqlite_prefs_backend.hpp"

namespace engine {
namespace {

std::unique_ptr<PrefsBackend> g_backend;
std::filesystem::path g_filePath;

PrefsBackend& Backend() {
    // Game code may touch the store before the app has chosen a backend (tests, tools); it must not crash.
    if (!g_backend) g_backend = std::make_unique<MemoryPrefsBackend>();
    return *g_backend;
}

const char* KindName(const PrefValue& value) {
    return std::holds_alternative<int>(value) ? "a whole number" : std::holds_alternative<float>(value) ? "a number" : "a text";
}

// A key of another kind than the one read: the read default, said once in the log, since it
// otherwise looks like a value silently reset.
template <class T> T ReadAs(std::string_view key, T defaultValue) {
    auto value = Backend().Read(key);
    if (!value) return defaultValue;
    if (const T* stored = std::get_if<T>(&*value)) return *stored;
    Log::Warning("preference store: \"" + std::string(key.substr(0, 60)) + "\" holds " + KindName(*value) +
                 ", not " + KindName(PrefValue(T{})) + "; reading the default");
    return defaultValue;
}

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Backend().Write(key, PrefValue(value)); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return ReadAs<int>(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Backend().Write(key, PrefValue(value)); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return ReadAs<float>(key, defaultValue); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Backend().Write(key, PrefValue(std::string(value)));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = Backend().Read(key);
    if (value) {
        if (std::string* stored = std::get_if<std::string>(&*value)) return std::move(*stored);
        Log::Warning("preference store: \"" + std::string(key.substr(0, 60)) + "\" holds " + KindName(*value) +
                     ", not a text; reading the default");
    }
    return std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Backend().Has(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Backend().Remove(key); }
void PlayerPrefs::DeleteAll() { Backend().RemoveAll(); }
void PlayerPrefs::Apply(std::span<const PrefChange> changes) {
    if (!changes.empty()) Backend().Apply(changes);
}

PlayerPrefs::Together::Together() { Backend().BeginTogether(); }
PlayerPrefs::Together::~Together() { Backend().EndTogether(); }

PrefsOpenResult PlayerPrefs::UseFile(const std::filesystem::path& dataDir) {
    // Close the old file first: one connection per file, and a failed open must not leave writes
    // going to a store the caller meant to leave.
    UseMemory();
    std::string error;
    auto backend = SqlitePrefsBackend::Open(dataDir, error);
    if (!backend) return PrefsOpenResult{false, error};
    g_filePath = backend->FilePath();
    g_backend = std::move(backend);
    return PrefsOpenResult{};
}

void PlayerPrefs::UseMemory() {
    g_backend = std::make_unique<MemoryPrefsBackend>();
    g_filePath.clear();
}

std::filesystem::path PlayerPrefs::FilePath() { return g_filePath; }

} // namespace engine
