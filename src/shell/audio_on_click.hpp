#pragma once
#include "engine/core/component.hpp"
#include "shell/audio_types.hpp"

namespace game {

/// Gives the button on its object the click sound of one kind.
class Audio_OnClick : public engine::Component {
public:
    ClickType ClickSoundTypeIs = ClickType::BackBtn;
    void Start() override;
};

} // namespace game
