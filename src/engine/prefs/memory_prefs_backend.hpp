#pragma once
#include <map>
#include <string>

#include "engine/prefs/prefs_backend.hpp"

namespace engine {

/// Preferences held in memory only: lost when the backend is replaced. For tests and headless runs.
class MemoryPrefsBackend final : public PrefsBackend {
public:
    void Write(std::string_view key, const PrefValue& value) override;
    std::optional<PrefValue> Read(std::string_view key) override;
    bool Has(std::string_view key) override;
    void Remove(std::string_view key) override;
    void RemoveAll() override;
    void Apply(std::span<const PrefChange> changes) override;

private:
    std::map<std::string, PrefValue, std::less<>> m_values;
};

} // namespace engine
