/*
 * Builds the pause popup and hands its root and its resume, restart and home buttons to the UI
 * references, where their clicks are left to other code. The extra-coins button is different: its
 * payout is put together here, as a callback that updates the header's cash and then plays a coin
 * burst towards `coinTarget`.
 */
#include "scenes/game_area/pause_screen.hpp"

#include "rewards/coin_anim_costum.hpp"
#include "rewards/pause_screen_extra_cash_script.hpp"
#include "rewards/reward_grants.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/game_area/shop_screen.hpp"
#include "scenes/screen_banner.hpp"
#include "scenes/settings_screen.hpp"
#include "scenes/ui_factory.hpp"
#include "scenes/video_payout_table.hpp"

namespace game::game_area {
using namespace engine;

void BuildPauseScreen(GameObject& canvas, GameplayUiRefrecnces& ui, HeaderManager& header, GameObject& coinTarget) {
    auto& pauseCard = Popup("PauseScreen", canvas, {860, 1460}, "Paused");
    // `Popup` returns the card, but showing and hiding works on the whole popup, so the card's
    // parent is what gets stored.
    ui.PauseScreen = pauseCard.transform().parent()->gameObject();
    AddScreenBanner(*ui.PauseScreen);
    ui.PauseScreenResumeBtn = MakeButton("PauseScreenResumeBtn", pauseCard, "RESUME", {560, 150}, {0, 420}, Look::Good, 64);
    // The price is read once, while the caption is built, so `PauseScreenRestartBtnValue` must
    // hold its final value before this runs.
    ui.PauseScreenRestartBtn = MakeButton("PauseScreenRestartBtn", pauseCard,
                                          "RESTART  " + std::to_string(ui.PauseScreenRestartBtnValue), {560, 150}, {0, 240},
                                          Look::Secondary, 60);
    ui.PauseScreenHomeBtn = MakeButton("PauseScreenHomeBtn", pauseCard, "HOME", {560, 150}, {0, 60}, Look::Primary, 64);
    auto& extra = MakeButton("BtnGetExtraGold", pauseCard, "", {560, 150}, {0, -115}, Look::Good, 56);
    MakeEmoji("Video", extra.gameObject(), "🎬", {70, 70}, {-190, 0});
    MakeText("Caption", extra.gameObject(), "+" + std::to_string(PauseScreenExtraCashScript::kExtraGold) + " COINS", 54,
             {380, 100}, {45, 0}, Color::white());
    auto& extraCash = pauseCard.AddComponent<PauseScreenExtraCashScript>();
    VideoPayoutTable::Register(extraCash);
    extraCash.BtnGetExtraGold = extra;
    auto& burst = *MakeCoinBurst("ExtraGoldBurst", extra.gameObject(), coinTarget, true).GetComponent<CoinAnimCostum>();
    // Captures `Ref`s and tests each one, so the payout skips a header or burst that is gone. The
    // amount is the constant shown in the button's caption; keep both on it so that promise and
    // payout agree.
    extraCash.FunctionToChangeCash.push_back([h = Ref<HeaderManager>(header), b = Ref<CoinAnimCostum>(burst)] {
        if (h) h->SetCashTextValues(true, PauseScreenExtraCashScript::kExtraGold);
        if (b) PlayCoinBurst(*b);
    });
    AddSoundToggles(pauseCard).transform().SetAnchoredPosition({0, -460});
}

} // namespace game::game_area
