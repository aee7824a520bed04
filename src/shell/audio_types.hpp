#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"

namespace game {

/// Which mixer group a named sound goes to.
enum class TypeOfAudio : std::int32_t { Sound = 0, Music = 1 };

/// Button click kinds, each with its own clip.
enum class ClickType : std::int32_t {
    BackBtn = 0,
    PlayBtn = 1,
    ShopSelect = 2,
    ShopEquip = 3,
    ShopBuy_Video = 4,
    Settings_Pause = 5,
    FreeRewards = 6,
    ShopPanalChanger = 7,
};

/// Background music kinds.
enum class BackGroundType : std::int32_t { MenuIntro = 0, Gameplay = 1, Victory = 2, Defeat = 3 };

/// One named sound of the audio manager (scene data) and the source made for it.
struct Audio_Variables {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    float vloume = 1;   ///< source volume 0..1
    float pitch = 1;    ///< playback speed factor
    bool loop = false;
    bool awake = false; ///< plays as soon as it is created
    TypeOfAudio AudioType = TypeOfAudio::Sound;
    engine::Ref<engine::AudioSource> source; ///< made by the manager
};

} // namespace game
