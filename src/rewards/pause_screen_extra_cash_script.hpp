#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace game {

/// The pause screen's "extra coins" button: a rewarded video worth kExtraGold coins.
class PauseScreenExtraCashScript : public engine::Component {
public:
    static engine::Ref<PauseScreenExtraCashScript> instance;
    static constexpr int kExtraGold = 500;

    engine::Ref<engine::Button> BtnGetExtraGold;
    /// Run after the grant (the scene puts the header refresh here).
    std::vector<std::function<void()>> FunctionToChangeCash;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnBtnGetExtraGold() { OnBtnPauseScreenExtraGold(); }
    void OnBtnPauseScreenExtraGold();
    void OnBtnPauseScreenExtraGold_Process();
};

} // namespace game
