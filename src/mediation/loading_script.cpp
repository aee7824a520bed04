#include "mediation/loading_script.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"

namespace TorvexMediation {
using namespace engine;

namespace {
InitializationProcess StartUpState() {
    auto sdk = SDKManager::Instance;
    if (!sdk || !sdk->pluginsInitializerScript) return InitializationProcess::None;
    return sdk->pluginsInitializerScript->AllSDKInitialized;
}

/// The next entry of `list` after `index`, staying on the last one.
const std::string* Advance(const std::vector<std::string>& list, int& index) {
    if (list.empty()) return nullptr;
    index = std::min(index + 1, int(list.size()) - 1);
    return &list[std::size_t(index)];
}
} // namespace

void LoadingScript::Start() {
    // The service layer outlives the splash; it asks the bar whether to pause before success.
    if (auto sdk = SDKManager::Instance) sdk->loadingScript = this;
    TempChangeTextTimer = 0;
    if (LoadingFillImage) LoadingFillImage->fillAmount = 0;
}

void LoadingScript::Update() {
    if (!IsUsingLoading) return;
    const InitializationProcess state = StartUpState();
    // Nothing moves before start-up begins, nor after it ended any other way than success.
    if (state != InitializationProcess::InProgress && state != InitializationProcess::Successfull) return;
    const bool succeeded = state == InitializationProcess::Successfull;
    UpdateFill(succeeded);
    UpdateText(succeeded);
}

void LoadingScript::UpdateFill(bool succeeded) {
    Image* fill = LoadingFillImage.get();
    if (!fill || fill->fillAmount >= 1) return;
    // A slow creep keeps the bar alive however long the services take; success fills it in a second.
    const float step = Time::deltaTime * (succeeded ? 1.0f : 0.01f);
    if (1 - fill->fillAmount <= step)
        fill->fillAmount = 1;
    else
        fill->fillAmount += step;
}

void LoadingScript::UpdateText(bool succeeded) {
    Text* label = LoadingText.get();
    if (!label) return;
    if (succeeded) {
        label->text = kDoneText;
        return;
    }
    Timer += Time::deltaTime;
    TempChangeTextTimer -= Time::deltaTime;
    if (TempChangeTextTimer > 0) return;
    TempChangeTextTimer = ChangeTextTimer;
    const std::string* next = Timer < LateThershold ? Advance(normalloadinginfo, normalloadingtextIndex)
                                                    : Advance(lateloadinginfo, lateloadingtextIndex);
    if (next) label->text = *next;
}

} // namespace TorvexMediation
