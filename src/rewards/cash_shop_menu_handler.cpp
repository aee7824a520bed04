/*
 * Each tab handler locks its own button, frees the other one and swaps the two panels, so the open
 * tab cannot be clicked again. Start subscribes both handlers to their buttons.
 */
#include "rewards/cash_shop_menu_handler.hpp"

#include "engine/core/game_object.hpp"

namespace game {
using namespace engine;

void CashShopMenuHandler::Start() {
    if (BtnCoinPanal) BtnCoinPanal->onClick.Subscribe([this] { OnBtnCoinPanal(); });
    if (BtnPowerUpPanal) BtnPowerUpPanal->onClick.Subscribe([this] { OnBtnPowerUpPanal(); });
    // Calling the handler directly puts buttons and panels into a matching state before the first
    // click.
    OnBtnPowerUpPanal();
}

void CashShopMenuHandler::OnBtnCoinPanal() {
    if (BtnCoinPanal) BtnCoinPanal->interactable = false;
    if (BtnPowerUpPanal) BtnPowerUpPanal->interactable = true;
    if (BtnCoinPanalAnim) BtnCoinPanalAnim->Play();
    if (CoinsPanalBase) CoinsPanalBase->SetActive(true);
    if (PowerUpsPanalBase) PowerUpsPanalBase->SetActive(false);
}

void CashShopMenuHandler::OnBtnPowerUpPanal() {
    if (BtnPowerUpPanal) BtnPowerUpPanal->interactable = false;
    if (BtnCoinPanal) BtnCoinPanal->interactable = true;
    if (BtnPowerUpPanalAnim) BtnPowerUpPanalAnim->Play();
    if (PowerUpsPanalBase) PowerUpsPanalBase->SetActive(true);
    if (CoinsPanalBase) CoinsPanalBase->SetActive(false);
}

} // namespace game
