#include "shell/header_manager.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "mediation/ad_requests.hpp"
#include "mediation/custom_ads_script.hpp"
#include "shell/audio_manager.hpp"
#include "shell/game_data_handler.hpp"

namespace game {
using namespace engine;

Ref<HeaderManager> HeaderManager::instance;

namespace {
// The more-games and rate-us pages are opened by the ad facade, which this build does not have
// yet; the buttons log what they would open so the facade can take these calls over.
void OpenLink_PrivacyPolicy() {
    if (auto ads = TorvexMediation::CustomAdsScript::Instance)
        ads->OpenLink_PrivacyPolicy();
    else
        Log::Info("link \"privacy policy\" requested; no ad facade, nothing opened");
}

int Balance() { return GameDataHandler::GoldNow(); }
} // namespace

void HeaderManager::Awake() {
    if (!instance) instance = this;
}

void HeaderManager::Start() {
    StartUpHeader();
    if (auto audio = Audio_Manager::instance) audio->SetBackGround(BackGroundType::MenuIntro);
}

void HeaderManager::StartUpHeader() {
    SetCashTextValues(false, 0);
    SetMiniHeaderBtns();
    SetHeaderBase(true);
}

void HeaderManager::ShowOnAll(int value) {
    const std::string text = std::to_string(value);
    for (auto& t : headerUiItems.HeaderCashText)
        if (t) t->text = text;
}

void HeaderManager::SetCashTextValues(bool IsValueAdded, int ValueAdded) {
    if (!IsValueAdded) {
        ShowOnAll(Balance());
        return;
    }
    // Below CountPartBy coins the share per step would be 0 and the count would never arrive;
    // such grants count up one coin a step.
    int step = int(float(ValueAdded) / float(CountPartBy > 0 ? CountPartBy : 1));
    if (step < 1) step = 1;
    ValueAddingBy = step;
    const int balance = Balance();
    StartCoroutine(CounterProcess(SubSaturated(balance, ValueAdded), balance, step));
}

Task HeaderManager::CounterProcess(int OldValue, int NewValue, int step) {
    int shown = OldValue;
    while (shown < NewValue) {
        ShowOnAll(shown);
        co_await WaitForSeconds{CounterProcessDelay};
        // A balance at the int limit must not wrap the count past it.
        shown = AddSaturated(shown, step);
    }
    ShowOnAll(Balance());
    ValueAddingBy = -1;
}

void HeaderManager::SetHeaderBase(bool Value) {
    if (headerUiItems.HeaderBase) headerUiItems.HeaderBase->SetActive(Value);
}

void HeaderManager::SetMiniHeaderBtns() {
    // The scene's header lives as long as the scene; binding twice would open a page twice.
    if (m_buttonsBound) return;
    m_buttonsBound = true;
    if (auto& b = headerUiItems.BtnMoreGames) b->onClick.Subscribe([] { OpenLink_MoreGames(); });
    if (auto& b = headerUiItems.BtnPrivacyPolicy) b->onClick.Subscribe([] { OpenLink_PrivacyPolicy(); });
    if (auto& b = headerUiItems.BtnRateUs) b->onClick.Subscribe([] { OpenLink_RateUs(); });
}

} // namespace game
