#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace TorvexMediation {

/// The idle-time interstitial: after remote "NoActiveAd" seconds without input (a negative value
/// turns it off), one interstitial; the next one needs input and a new idle period first.
class NoActivityAdScript : public engine::Component {
public:
    float _idleTime = 0; ///< seconds without input
    bool _isIdle = false; ///< the idle ad has fired for this idle period

    void Update() override;
    void ResetIdleState() {
        _idleTime = 0;
        _isIdle = false;
    }

private:
    engine::Vector2 m_lastPointer{};
    bool m_seenPointer = false;
};

} // namespace TorvexMediation
