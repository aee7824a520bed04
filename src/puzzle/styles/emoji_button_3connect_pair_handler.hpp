#pragma once
#include <memory>

#include "engine/core/component.hpp"
#include "puzzle/styles/emoji_button_3connect_data.hpp"

namespace game {

/// One row of the three-connect board: a left, a middle and a right button.
class EmojiButton3ConnectPairHandler : public engine::Component {
public:
    engine::Ref<EmojiButton3ConnectData> EmojiLeftButton, EmojiMidButton, EmojiRightButton;

    /// Shows or hides the row and gives the three buttons their chain ids and pictures.
    void SetActive(bool Value, int LeftId, std::shared_ptr<engine::Sprite> LeftSprite, int MidId,
                   std::shared_ptr<engine::Sprite> MidSprite, int RightId, std::shared_ptr<engine::Sprite> RightSprite);
    /// Whether the middle button's two links reach its own chain; wrong links are marked on both ends.
    bool CheckPairs();
};

} // namespace game
