/*
 * Asks for a rewarded video when the button is pressed; the coins are added in a separate process
 * step, which runs the listeners afterwards so that they read the new balance.
 */
#include "rewards/pause_screen_extra_cash_script.hpp"

#include "mediation/ad_requests.hpp"
#include "shell/game_data_handler.hpp"

namespace game {
using namespace engine;

Ref<PauseScreenExtraCashScript> PauseScreenExtraCashScript::instance;

void PauseScreenExtraCashScript::Awake() { instance = this; }

void PauseScreenExtraCashScript::OnDestroy() {
    // Clearing is limited to the registered object, so destroying an older copy leaves a newer one
    // registered.
    if (instance.get() == this) instance = nullptr;
}

void PauseScreenExtraCashScript::Start() {
    if (BtnGetExtraGold) BtnGetExtraGold->onClick.Subscribe([this] { OnBtnGetExtraGold(); });
}

void PauseScreenExtraCashScript::OnBtnPauseScreenExtraGold() {
    ShowRewardedVideo(TorvexMediation::VideoType::PauseScreenExtraCash, "Pause Screen Extra Cash");
}

void PauseScreenExtraCashScript::OnBtnPauseScreenExtraGold_Process() {
    if (auto data = GameDataHandler::instance) data->AddGoldValue(kExtraGold);
    for (auto& fn : FunctionToChangeCash)
        if (fn) fn();
}

} // namespace game
