#pragma once
#include "engine/core/component.hpp"

namespace TorvexMediation {

/// The no-internet watch: once start-up has finished (SDKManager's
/// StartCheckingInternetConnection) and while the no-internet dialog is enabled (its
/// InternetDialogue), every TimeCheckAterTime seconds of game time without network reachability
/// it puts up the phone's "No Internet Connection" alert, one at a time. OK opens the Wi-Fi
/// settings; the alert comes back at a later check while the phone is still offline.
class InternetChecker : public engine::Component {
public:
    /// Seconds of game time between two checks (the name is the game's own).
    float TimeCheckAterTime = kDefaultSeconds;
    static constexpr float kDefaultSeconds = 10;
    /// Game time of the last check, seconds.
    float LastCheckedTime = 0;
    bool DialogueIsOpened = false;

    void Start() override;
    void Update() override;
    /// The alert's OK: the Wi-Fi settings open, and the next check may show the alert again.
    void OnInternetOkButtonClicked();

private:
    void Check();
};

} // namespace TorvexMediation
