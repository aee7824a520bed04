#include "shell/motion_settings.hpp"

#include "engine/anim/particle_burst.hpp"
#include "engine/core/motion_preference.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace game {

// The player's own choice, once made, wins over what the desktop or browser says.
bool MotionSettings::Reduced() {
    const int stored = engine::PlayerPrefs::GetInt(kKey, -1);
    if (stored >= 0) return stored != 0;
    return engine::MotionPreference::Reduced().value_or(false);
}

void MotionSettings::SetReduced(bool reduced) {
    engine::PlayerPrefs::SetInt(kKey, reduced ? 1 : 0);
    Apply();
}

void MotionSettings::Apply() { engine::ParticleBurst::shareShown = Reduced() ? kReducedParticleShare : 1.0f; }

} // namespace game
