#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "connect_mode/level_model.hpp"

namespace game {

/// Levels by key (the ID in decimal), kept in the order the keys were first added.
class LevelTable {
public:
    /// Adds the level under `key`; a level already there is replaced and keeps its place.
    void Add(const std::string& key, LevelModel level);
    /// The level under `key`, or nothing.
    const LevelModel* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void clear();
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    /// Entries in table order.
    const std::vector<std::pair<std::string, LevelModel>>& Entries() const { return m_entries; }

private:
    std::vector<std::pair<std::string, LevelModel>> m_entries;
    std::unordered_map<std::string, std::size_t> m_position;
};

} // namespace game
