/*
 * Keeps levels in a vector for order and maps each key to its index there, so replacing a level
 * moves nothing.
 */
#include "connect_mode/level_table.hpp"

namespace game {

void LevelTable::Add(const std::string& key, LevelModel level) {
    auto it = m_position.find(key);
    if (it != m_position.end()) {
        m_entries[it->second].second = std::move(level);
        return;
    }
    m_position.emplace(key, m_entries.size());
    m_entries.emplace_back(key, std::move(level));
}

// The pointer aims into m_entries; adding a new key or clearing the table can invalidate it.
const LevelModel* LevelTable::Find(std::string_view key) const {
    auto it = m_position.find(std::string(key));
    return it == m_position.end() ? nullptr : &m_entries[it->second].second;
}

void LevelTable::clear() {
    m_entries.clear();
    m_position.clear();
}

} // namespace game
