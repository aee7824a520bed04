#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// Colours a price by whether the balance covers it, each time the component is enabled (and
/// when the balance changes while it shows, so a price never reads affordable after a purchase
/// emptied the purse).
class TextColorChangeOnEnableByCash : public engine::Component {
public:
    int CheckCashAmmount = 200; ///< coins
    engine::Ref<engine::Text> TextToChangeColorOf;
    engine::Color OnValid{1, 1, 1, 1};
    engine::Color OnInvalid{1, 0, 0, 1};

    void OnEnable() override;
    void Update() override;
    void Refresh();

private:
    int m_seenBalance = -1;
};

} // namespace game
