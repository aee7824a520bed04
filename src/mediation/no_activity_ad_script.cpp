/*
 * Counts the seconds without input and, when they reach the remote limit, asks the ads manager for
 * one interstitial. The count advances only while the application is not paused and start-up has
 * ended successfully; input clears it and arms the ad again.
 */
#include "mediation/no_activity_ad_script.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/input.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/print.hpp"
#include "mediation/sdk_manager.hpp"

namespace TorvexMediation {
using namespace engine;

void NoActivityAdScript::Update() {
    // Nobody can act on the game behind a system dialog or another screen: no idle ad there.
    if (Application::isPaused) return;
    auto sdk = SDKManager::Instance;
    if (!sdk || !sdk->pluginsInitializerScript ||
        sdk->pluginsInitializerScript->AllSDKInitialized != InitializationProcess::Successfull)
        return;
    const double limit = CustomAdsScript::GetRemoteValue(CustomAdsScript::NoActiveAd).DoubleValue();
    if (limit < 0) return;
    const Vector2 pointer = Input::mousePosition();
    // The first sample has no earlier position to compare with, so it does not count as movement.
    const bool moved = m_seenPointer && (pointer.x != m_lastPointer.x || pointer.y != m_lastPointer.y);
    m_lastPointer = pointer;
    m_seenPointer = true;
    if (Input::GetMouseButton(0) || Input::touchCount() > 0 || Input::AnyKeyDown() || moved) {
        ResetIdleState();
        return;
    }
    _idleTime += Time::deltaTime;
    // With a limit of 30 this runs once, on the first frame where the count reaches 30; _isIdle
    // then blocks it until input.
    if (limit <= _idleTime && !_isIdle) {
        Print::Message({Print::ADCallTag, "showing no activity ad here"});
        if (sdk->adsManager) sdk->adsManager->ShowIntersitial();
        _isIdle = true;
    }
}

} // namespace TorvexMediation
