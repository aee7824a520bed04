#pragma once
#include "engine/core/game_object.hpp"

namespace game {

class DeferredLoads;

/// Adds the app-wide audio manager (the game's named sounds, clicks and music) and the haptics
/// manager under `root`. Every sound but the menu music and the plain click is left to `later`
/// when given, else read at once.
void AddSoundAndHaptics(engine::GameObject& root, DeferredLoads* later = nullptr);

/// Adds the service layer under `root`: the facade CustomAdsScript, the remote-configuration
/// starter FirebaseManager, the mediation root SDKManager with its start-up sequencer, ad
/// gatekeeper and the two ad networks, and the web links.
void AddServiceLayer(engine::GameObject& root);

} // namespace game
