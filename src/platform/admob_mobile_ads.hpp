#pragma once
#include <functional>
#include <stdexcept>

namespace platform::admob {

/// The AdMob SDK's entry point (stand-in): initialisation and its options. Behaviour follows the
/// "ads"/"admob" services settings: success after a short delay, an exception, or no answer.
class MobileAds {
public:
    /// Whether ad events are raised on the game's main thread (they always are here; kept so
    /// the adapter can say so as it must on a phone).
    static void SetRaiseAdEventsOnUnityMainThread(bool onMainThread);
    /// Starts the SDK; `done` once it has started. Throws std::runtime_error when the settings
    /// say initialisation fails.
    static void Initialize(std::function<void()> done);
    /// The SDK finished starting (the loads work from then on).
    static bool IsInitialized();
};

} // namespace platform::admob
