#pragma once
#include <string_view>

#include "engine/core/math.hpp"

namespace icon {

/// Where everything sits on the icon, in pixels of a 1024 x 1024 square (y down), shared by the
/// raster and the vector picture so the two never drift apart.
struct IconLayout {
    static constexpr float kSize = 1024;
    static constexpr float kPlateInset = 40; ///< transparent margin around the plate
    static constexpr float kPlateRadius = 220;
    static constexpr float kTileSize = 300;
    static constexpr float kTileRadius = 72;
    static constexpr float kShadowDrop = 14; ///< the game's buttons sit on a soft shadow
    static constexpr float kEmojiSize = 220;
    static constexpr float kLineWidth = 84;
    static constexpr engine::Vector2 kFirstTile{300, 300};
    static constexpr engine::Vector2 kSecondTile{724, 724};
    /// A pair that plainly belongs together and stays readable at 48 pixels.
    static constexpr std::string_view kFirstEmoji = "🐝";
    static constexpr std::string_view kSecondEmoji = "🍯";
    /// The link line of the board (the same yellow as a hint line in play).
    static constexpr engine::Color kLineColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr engine::Color kShadowColor{0, 0, 0, 0.18f};
};

} // namespace icon
