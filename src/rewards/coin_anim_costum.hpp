#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer_group.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

/// One coin burst: enabling the component springs its child coins out around it, then flies them
/// to `upperCoinPos` (the coin counter), each arrival buzzing and clicking. Runs on unscaled time
/// so it plays over a paused game.
class CoinAnimCostum : public engine::Component {
public:
    engine::Ref<engine::GameObject> upperCoinPos; ///< where the coins fly to (the coin counter)
    int i = 0;                        ///< coin being launched
    int RandomRangeValue = 15;        ///< half-width of the scatter, whole layout units
    bool IsInGame = false;            ///< a play screen's burst hides its whole object at the end
    std::vector<std::shared_ptr<engine::AudioClip>> CoinSounds;
    std::shared_ptr<engine::AudioMixerGroup> CoinSoundGroup; ///< where the arrival sounds play
    float CoinSoundVolume = 0.5f;
    bool CanCreateSound = true;
    float CanCreateSoundDelay = 0.15f; ///< seconds between two arrival sounds

    void OnEnable() override;

    engine::Task CoinAddUp();
    void HideCoin(engine::GameObject& child);
    /// Starts one arrival sound unless one started less than CanCreateSoundDelay ago.
    void CreateCoinSound();
    void ResetCanCreateSound() { CanCreateSound = true; }
    void CallToHide();

    /// Arrival sounds started so far (for the screens' tests).
    int soundsStarted() const { return m_soundsStarted; }

private:
    int m_soundsStarted = 0;
    bool m_reducedMotion = false; // read at each burst: the player's less-motion setting
    int m_burst = 0; // counts bursts so a stale fly-up of an earlier burst moves nothing
};

} // namespace game
