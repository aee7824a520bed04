#pragma once
#include "engine/core/math.hpp"

namespace game {

/// The colours of an emoji button's states, kept by each board's touch state.
struct EmojiButtonColours {
    engine::Color EmojiButtonNormalColor{1, 1, 1, 1};
    engine::Color EmojiButtonShowBaseNormalColor{1, 1, 1, 1};
    engine::Color EmojiButtonSelectedColor{0, 1, 1, 1};
    engine::Color EmojiButtonConnectedColor{0, 1, 0, 1};
    engine::Color EmojiButtonPairedColor{0, 0, 1, 1};
    engine::Color EmojiButtonWrongConnectedColor{1, 0, 0, 1};

    /// The colours of the scene's touch state of type `Manager`, or the defaults without one.
    template <class Manager> static const EmojiButtonColours& Of() {
        static const EmojiButtonColours defaults;
        auto manager = Manager::instance;
        return manager ? static_cast<const EmojiButtonColours&>(*manager) : defaults;
    }
};

} // namespace game
