#pragma once

namespace game {

/// Column of an emoji button and side of a link.
enum class EmojiButtonSide : int { LeftSide = 0, RightSide = 1, MidOf3Connect = 2 };

} // namespace game
