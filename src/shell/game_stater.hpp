#pragma once
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

namespace game {

/// The splash scene's start-up: counts the launch, starts the service layer, waits until it is
/// ready, asks once for the privacy policy to be accepted, then loads the game scene (straight
/// into a level when the remote value "DirectInGame" is true).
class GameStater : public engine::Component {
public:
    static constexpr const char* PrivacyPolicyPref = "_PrivacyPolicy";
    static constexpr const char* ShowAppOpenOnlyOncePref = "&_ShowAppOpenOnlyOnce";
    /// Seconds between the game-start event and the scene load.
    static constexpr float kContinueDelay = 0.5f;

    /// The privacy acceptance screen (hidden until needed); without one the flow never stops.
    engine::Ref<engine::GameObject> PrivacyScreen;
    /// Kept for the scene data; the start-up waits kContinueDelay.
    float DelayTime = 0.5f;
    /// Told, just before the game scene loads, whether it opens straight into a level (set by the
    /// scene, which knows the main mode).
    std::function<void(bool)> StartsInLevel;

    void Start() override;
    /// The accept button: stores the acceptance, hides the screen and goes on.
    void OnPrivacyAcceptClick();
    /// The policy link: opens the policy page.
    void OnPrivacyPolicyClick();

private:
    engine::Task StartUp();
    engine::Task Continue();
    void StartContinuation();
    bool m_continuing = false;
};

} // namespace game
