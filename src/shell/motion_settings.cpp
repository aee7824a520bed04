#include "shell/motion_settings.hpp"

#include "engine/anim/particle_burst.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace game {

bool MotionSettings::Reduced() { return engine::PlayerPrefs::GetInt(kKey, 0) != 0; }

void MotionSettings::SetReduced(bool reduced) {
    engine::PlayerPrefs::SetInt(kKey, reduced ? 1 : 0);
    Apply();
}

void MotionSettings::Apply() { engine::ParticleBurst::shareShown = Reduced() ? kReducedParticleShare : 1.0f; }

} // namespace game
