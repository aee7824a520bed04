#include "mediation/internet_checker.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/network.hpp"

namespace TorvexMediation {
using namespace engine;

void InternetChecker::Start() {
    if (auto sdk = SDKManager::Instance) sdk->StartCheckingInternetConnection = false;
    LastCheckedTime = Time::time;
    DialogueIsOpened = false;
}

void InternetChecker::Update() {
    auto sdk = SDKManager::Instance;
    if (!sdk || !sdk->StartCheckingInternetConnection || !sdk->InternetDialogue || platform::Network::IsReachable())
        return;
    const float now = Time::time;
    if (LastCheckedTime != 0 && now - LastCheckedTime < TimeCheckAterTime) return;
    Check();
    LastCheckedTime = now;
}

void InternetChecker::Check() {
    auto sdk = SDKManager::Instance;
    if (!sdk || platform::Network::IsReachable() || DialogueIsOpened) return;
    Ref<InternetChecker> self(this);
    // Only a dialog that is really on screen holds the watch back; one the phone refused is
    // tried again at the next check.
    DialogueIsOpened = sdk->ShowDialog([self] {
        if (self) self->OnInternetOkButtonClicked();
    });
}

void InternetChecker::OnInternetOkButtonClicked() {
    if (auto sdk = SDKManager::Instance) sdk->OpenInternetSettings();
    DialogueIsOpened = false;
}

} // namespace TorvexMediation
