#pragma once
#include <array>
#include <memory>

#include "engine/render/sprite.hpp"

namespace game {

/// The pictures of the connect board, drawn once in code: white so that an image's colour tints
/// them. Index 0 is the free cell (nothing), 1 the dot, 2 a horizontal and 3 a vertical path
/// piece (a thick band across the middle, with clear margins either side).
class ConnectSprites {
public:
    static constexpr float kBandShare = 0.42f; ///< thickness of a path piece, share of the cell

    static const std::array<std::shared_ptr<engine::Sprite>, 4>& Lines();
};

} // namespace game
