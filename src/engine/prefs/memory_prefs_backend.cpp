/*
 * Keeps preferences in a sorted map, so writes, reads and deletions are plain map operations that
 * touch no file. The map compares keys transparently, so a lookup builds no temporary string.
 */
#include "engine/prefs/memory_prefs_backend.hpp"

namespace engine {

void MemoryPrefsBackend::Write(std::string_view key, const PrefValue& value) {
    auto it = m_values.find(key);
    if (it == m_values.end())
        m_values.emplace(std::string(key), value);
    else
        it->second = value;
}

std::optional<PrefValue> MemoryPrefsBackend::Read(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

bool MemoryPrefsBackend::Has(std::string_view key) { return m_values.find(key) != m_values.end(); }

void MemoryPrefsBackend::Remove(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
}

void MemoryPrefsBackend::RemoveAll() { m_values.clear(); }

// Changes run in order, so the last one for a repeated key stands: a = 1 followed by a deletion of
// a leaves it absent.
void MemoryPrefsBackend::Apply(std::span<const PrefChange> changes) {
    for (const PrefChange& change : changes) {
        if (change.value)
            Write(change.key, *change.value);
        else
            Remove(change.key);
    }
}

} // namespace engine
