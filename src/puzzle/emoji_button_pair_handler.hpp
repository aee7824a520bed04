#pragma once
#include <memory>

#include "engine/core/component.hpp"
#include "puzzle/emoji_button_data.hpp"

namespace game {

/// One row of the normal board: a left and a right emoji button.
class EmojiButtonPairHandler : public engine::Component {
public:
    engine::Ref<EmojiButtonData> EmojiLeftButton, EmojiRightButton;

    /// Shows or hides the row and gives both buttons their ids and pictures.
    void SetActive(bool Value, int LeftId, std::shared_ptr<engine::Sprite> LeftSprite, int RightId,
                   std::shared_ptr<engine::Sprite> RightSprite);
    /// Whether the left button is linked to its own partner; marks both ends wrong when not.
    bool CheckPairs();
};

} // namespace game
