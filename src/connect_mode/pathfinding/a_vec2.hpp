#pragma once
#include <cstdint>

namespace game {

/// A grid position in node units. On the connect board `x` is the row and `y` the column.
struct AVec2 {
    int32_t x = 0;
    int32_t y = 0;
    constexpr AVec2() = default;
    constexpr AVec2(int32_t px, int32_t py) : x(px), y(py) {}
    bool operator==(const AVec2&) const = default;
};

} // namespace game
