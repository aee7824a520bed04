#pragma once
#include <cstdint>

namespace game {

/// One cell of a colour's stored solution: its index, its colour and its place along the path
/// (0 for the two dots, 1, 2, … for the path cells).
struct TipsEntry {
    int32_t index = 0;
    int32_t color = 0;
    int32_t order = 0;
    bool operator==(const TipsEntry&) const = default;
};

} // namespace game
