#pragma once
#include "challenge/emoji_button_5connect_data.hpp"
#include "challenge/emoji_button_5connect_info.hpp"
#include "engine/core/component.hpp"

namespace game {

/// One row of a challenge board: five positions, left to right. On a four-chain board the
/// fifth is spare and hidden.
class EmojiButton5ConnectPairHandler : public engine::Component {
public:
    engine::Ref<EmojiButton5ConnectData> EmojiLeftButton, EmojiLeftMidButton, EmojiMidButton, EmojiRightMidButton,
        EmojiRightButton;

    void SetActive(bool Value, const EmojiButton5ConnectInfo& Left, const EmojiButton5ConnectInfo& LeftMid,
                   const EmojiButton5ConnectInfo& Mid, const EmojiButton5ConnectInfo& RightMid,
                   const EmojiButton5ConnectInfo& Right);
    void SetupEmojiButtonIds(EmojiButton5ConnectData* EmojiXButton, const EmojiButton5ConnectInfo& ButtonXData);
    /// The row check: every button's links, left to right, up to the first that fails; a wrong
    /// link is marked on both its ends.
    bool CheckPairs();
    bool CheckPairOfBtn(EmojiButton5ConnectData* EmojiXButton);
    /// The row's positions, left to right (some may be missing).
    EmojiButton5ConnectData* Button(int column) const;
};

} // namespace game
