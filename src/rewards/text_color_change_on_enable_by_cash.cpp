/*
 * Compares the gold held with the price to pick the text's colour, and compares again when the
 * gold differs from the last value seen.
 */
#include "rewards/text_color_change_on_enable_by_cash.hpp"

#include "shell/game_data_handler.hpp"

namespace game {
using namespace engine;

namespace {
int Balance() {
    auto data = GameDataHandler::instance;
    return data ? data->CurrentGold : 0;
}
} // namespace

void TextColorChangeOnEnableByCash::OnEnable() { Refresh(); }

void TextColorChangeOnEnableByCash::Update() {
    if (Balance() != m_seenBalance) Refresh();
}

void TextColorChangeOnEnableByCash::Refresh() {
    m_seenBalance = Balance();
    // A balance equal to the price is enough: 200 against 200 gives OnValid, 199 gives OnInvalid.
    if (TextToChangeColorOf) TextToChangeColorOf->color = m_seenBalance < CheckCashAmmount ? OnInvalid : OnValid;
}

} // namespace game
