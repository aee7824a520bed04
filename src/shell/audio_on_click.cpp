/*
 * Hooks the button on the same object so that each click plays the kind set at that moment, if
 * this component and the audio manager still exist.
 */
#include "shell/audio_on_click.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "shell/audio_manager.hpp"

namespace game {
using namespace engine;

void Audio_OnClick::Start() {
    auto* button = GetComponent<Button>();
    if (!button) return;
    Ref<Audio_OnClick> self(this);
    button->onClick.Subscribe([self] {
        if (self && Audio_Manager::instance) Audio_Manager::instance->OnClickSound(self->ClickSoundTypeIs);
    });
}

} // namespace game
