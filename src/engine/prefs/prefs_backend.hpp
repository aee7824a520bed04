#pragma once
#include <optional>
#include <string>
#include <span>
#include <string_view>

#include "engine/prefs/pref_value.hpp"

namespace engine {

/// One change of a batch: the value to store under `key`, or nothing to delete the key.
struct PrefChange {
    std::string key;
    std::optional<PrefValue> value;
};

/// Where PlayerPrefs keeps its values. Every call completes its effect before returning; failures
/// are logged by the backend and never thrown.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual void Write(std::string_view key, const PrefValue& value) = 0;
    /// The stored value, or nothing when the key is absent or cannot be read.
    virtual std::optional<PrefValue> Read(std::string_view key) = 0;
    virtual bool Has(std::string_view key) = 0;
    virtual void Remove(std::string_view key) = 0;
    virtual void RemoveAll() = 0;
    /// Applies every change as one commit: after a crash either all of them are stored or none.
    virtual void Apply(std::span<const PrefChange> changes) = 0;
    /// Between Begin and the matching End (pairs may nest) the writes are held back and committed
    /// as one at the outermost End. A store with no commits of its own (memory) ignores both.
    virtual void BeginTogether() {}
    virtual void EndTogether() {}
};

} // namespace engine
