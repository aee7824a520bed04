#pragma once
#include "engine/anim/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace game {

/// The shop's two tabs: coins and power-ups (hints and auto-solvers). The power-up tab shows first.
class CashShopMenuHandler : public engine::Component {
public:
    engine::Ref<engine::Button> BtnCoinPanal, BtnPowerUpPanal;
    engine::Ref<engine::GameObject> CoinsPanalBase, PowerUpsPanalBase;
    engine::Ref<engine::Animation> BtnCoinPanalAnim, BtnPowerUpPanalAnim; ///< played on a tab's click, when set

    void Start() override;
    void OnBtnCoinPanal();
    void OnBtnPowerUpPanal();
};

} // namespace game
