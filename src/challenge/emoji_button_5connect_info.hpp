#pragma once
#include <memory>

#include "engine/render/sprite.hpp"

namespace game {

/// What one position of a chain row shows: the chain it belongs to and its picture. Id −99
/// marks a spare position (the fifth button of a four-chain row), which is hidden.
struct EmojiButton5ConnectInfo {
    static constexpr int kSpare = -99;
    int Id = kSpare;
    std::shared_ptr<engine::Sprite> Sprite;

    EmojiButton5ConnectInfo() = default;
    EmojiButton5ConnectInfo(int Idx, std::shared_ptr<engine::Sprite> Spritex) : Id(Idx), Sprite(std::move(Spritex)) {}
};

} // namespace game
