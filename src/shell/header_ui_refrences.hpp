#pragma once
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// The coin header's objects, as the scene builds them.
struct HeaderUiRefrences {
    engine::Ref<engine::GameObject> HeaderBase;
    std::vector<engine::Ref<engine::Text>> HeaderCashText; ///< every place that shows the balance
    engine::Ref<engine::Button> BtnMoreGames, BtnPrivacyPolicy, BtnRateUs;
};

} // namespace game
