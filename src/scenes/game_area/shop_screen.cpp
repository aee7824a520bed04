/*
 * Builds the shop popup: a card with the balance, two tabs and two panels of offer rows laid over
 * the same place, the helps panel open first. MakeRow draws one offer and hands back the parts
 * that need wiring. BuildShopScreen then ties each buy button to the RewardGrants component on the
 * card, or gives a coin pack's row a component of its own that carries the pack's terms. The coin
 * bursts sit under the buy buttons and are aimed at the shop's own balance.
 */
#include "scenes/game_area/shop_screen.hpp"

#include <string>

#include "engine/audio/audio_mixer.hpp"
#include "rewards/cash_shop_menu_handler.hpp"
#include "rewards/cash_shop_rewards_counter_script.hpp"
#include "rewards/coin_anim_costum.hpp"
#include "rewards/reward_grants.hpp"
#include "rewards/text_color_change_on_enable_by_cash.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/ui_factory.hpp"
#include "scenes/video_payout_table.hpp"
#include "shell/audio_manager.hpp"

namespace game::game_area {
using namespace engine;

namespace {

constexpr Vector2 kCard{980, 1480};
// Leaves (980 - 860) / 2 = 60 units of card on each side, and 30 between rows, which stand 260
// apart.
constexpr Vector2 kRow{860, 230};

// Free coins are worth a few levels; each coin pack pays more per video the more videos it asks.
const std::vector<int> kFreeCoinAmounts{200, 250, 300, 400};
struct CoinPack {
    const char* key;
    const char* event;
    int coins;
    int videos;
};
// Coins per video rise down the table: 600 / 1 = 600, 2000 / 3 is about 667, 4000 / 5 = 800. Keep
// that order when changing a number.
constexpr CoinPack kCoinPacks[] = {
    {"#$_CoinPack_01", "Reward Coin Pack 01", 600, 1},
    {"#$_CoinPack_02", "Reward Coin Pack 02", 2000, 3},
    {"#$_CoinPack_03", "Reward Coin Pack 03", 4000, 5},
};

/// One offer row: a picture, a title and a buy button on the right.
struct Row {
    // Plain pointers into the scene tree; a Row serves the wiring while the screen is built and is
    // not kept.
    GameObject* root;
    Button* buy;
    Text* buyText;
};

// Measured from the row's centre, the icon spans -395 to -265, the texts -260 to 120 and the
// button 120 to 400, so a wider text box would run under the button. `video` picks only the
// button's colour and icon; what a press does is wired by the caller.
Row MakeRow(const std::string& name, GameObject& panel, float y, const char* emoji, const std::string& title,
            const std::string& subtitle, bool video, const std::string& price) {
    auto& row = MakePanel(name, panel, kRow, {0, y}, Look::Background, 44);
    row.raycastTarget = false;
    MakeEmoji("Icon", row.gameObject(), emoji, {130, 130}, {-330, 0});
    auto& t = MakeText("Title", row.gameObject(), title, 54, {380, 80}, {-70, 34}, Look::Ink);
    t.alignment = TextAnchor::MiddleLeft;
    auto& s = MakeText("Subtitle", row.gameObject(), subtitle, 36, {380, 60}, {-70, -40}, Look::Ink);
    s.alignment = TextAnchor::MiddleLeft;
    auto& buy = MakeButton(name + "Buy", row.gameObject(), "", {280, 130}, {260, 0}, video ? Look::Good : Look::Price, 46);
    MakeEmoji("Icon", buy.gameObject(), video ? "🎬" : "🪙", {60, 60}, {-85, 0});
    auto& bt = MakeText(name + "Price", buy.gameObject(), price, 44, {170, 80}, {35, 0}, Color::white());
    return {&row.gameObject(), &buy, &bt};
}

// Falls back to the main mixer's effects group when there is no audio manager or it has no sound
// group set, so a burst gets its group from one of the two.
std::shared_ptr<AudioMixerGroup> SoundGroup() {
    if (auto a = Audio_Manager::instance; a && a->audioMixerForSound) return a->audioMixerForSound;
    return AudioMixer::Main().FindGroup(AudioMixer::kSfxGroup);
}

} // namespace

// The coins are made up front and inactive, and the component is disabled once it is set up, so
// nothing flies until it is enabled. Callers fetch CoinAnimCostum from the returned root to hand
// it to whatever starts the burst.
GameObject& MakeCoinBurst(const std::string& name, GameObject& parent, GameObject& target, bool inGame, int coins) {
    auto& root = MakeRect(name, parent, {1, 1});
    auto& anim = root.AddComponent<CoinAnimCostum>();
    anim.upperCoinPos = target;
    anim.IsInGame = inGame;
    anim.RandomRangeValue = 160; // layout units: a visible spray around the button
    anim.CoinSounds = Clips({"CoinSound1", "CoinSound2", "CoinSound3"});
    anim.CoinSoundGroup = SoundGroup();
    for (int i = 0; i < coins; ++i) {
        auto& coin = MakeEmoji("Coin" + std::to_string(i), root, "🪙", {80, 80});
        coin.raycastTarget = false;
        coin.gameObject().SetActive(false);
    }
    anim.SetEnabled(false);
    return root;
}

GameObject& BuildShopScreen(GameObject& canvas, HeaderManager& header) {
    auto& card = Popup("ShopScreen", canvas, kCard, "Shop", Look::Primary);
    auto& root = card.transform().parent()->gameObject();
    MakeCloseButton("BtnShopClose", card, kCard);

    auto& balance = MakePanel("ShopBalance", card, {340, 86}, {0, kCard.y / 2 - 225}, Look::Background, 43);
    balance.raycastTarget = false;
    MakeEmoji("Coin", balance.gameObject(), "🪙", {60, 60}, {-115, 0});
    // The shop's balance joins the header's list of cash texts instead of keeping a count of its
    // own.
    header.headerUiItems.HeaderCashText.push_back(MakeText("ShopCash", balance.gameObject(), "0", 48, {230, 76}, {30, 0}));
    // The shop's bursts fly here: the coin header lies dimmed behind the shop.
    GameObject& coinTarget = balance.gameObject();

    auto& menu = card.AddComponent<CashShopMenuHandler>();
    // 740 - 350 = 390. The rows hang from this value: top is 180, and the fourth row, at 180 - 3 *
    // 260 = -600, ends at -715, just inside the card's edge at -740. Lowering the tabs by more
    // than 25 pushes that row off the card.
    const float tabsY = kCard.y / 2 - 350;
    menu.BtnPowerUpPanal = MakeButton("BtnPowerUpPanal", card, "HELPS", {420, 120}, {-220, tabsY}, Look::Accent, 56);
    menu.BtnCoinPanal = MakeButton("BtnCoinPanal", card, "COINS", {420, 120}, {220, tabsY}, Look::Primary, 56);
    // The chosen tab is the one that cannot be pressed; it reads as selected, the other as dimmed.
    for (Button* tab : {menu.BtnPowerUpPanal.get(), menu.BtnCoinPanal.get()}) {
        tab->disabledColor = Color::white();
        tab->normalColor = Color(1, 1, 1, 0.55f);
    }
    menu.BtnPowerUpPanalAnim = AddAnimation(menu.BtnPowerUpPanal->gameObject(), PulseClip("TabPulse", 1.06f, 0.25f, false), false);
    menu.BtnCoinPanalAnim = AddAnimation(menu.BtnCoinPanal->gameObject(), PulseClip("TabPulse", 1.06f, 0.25f, false), false);

    // The click handlers below capture this component by reference, so it has to live as long as
    // the buttons do; it sits on the card that holds them.
    auto& grants = card.AddComponent<RewardGrants>();
    VideoPayoutTable::Register(grants);
    grants.FreeRewardsAmmounts = kFreeCoinAmounts;
    const float top = tabsY - 210;
    const float step = 260;

    // Helps: a video gives five, coins buy ten.
    auto& helps = MakeRect("PowerUpsPanalBase", card, {kCard.x, kCard.y - 500}, {0, 0});
    menu.PowerUpsPanalBase = helps;
    // The same constant feeds the price label and the affordability check below, so the two cannot
    // drift apart.
    const std::string price = std::to_string(RewardGrants::kCoinPackPrice);
    auto hint1 = MakeRow("HintPack01", helps, top, "💡", "5 Hints", "Watch a video", true, "FREE");
    auto solver1 = MakeRow("AutoSolverPack01", helps, top - step, "🪄", "5 Solvers", "Watch a video", true, "FREE");
    auto hint2 = MakeRow("HintPack02", helps, top - 2 * step, "💡", "10 Hints", "Pay with coins", false, price);
    auto solver2 = MakeRow("AutoSolverPack02", helps, top - 3 * step, "🪄", "10 Solvers", "Pay with coins", false, price);
    OnClick(*hint1.buy, [&grants] { grants.OnHintPack01_RewardBtn(); });
    OnClick(*solver1.buy, [&grants] { grants.OnAutoSolverPack01_RewardBtn(); });
    OnClick(*hint2.buy, [&grants] { grants.OnHintPack02_OnCoin(); });
    OnClick(*solver2.buy, [&grants] { grants.OnAutoSolverPack02_OnCoin(); });
    // Only the rows paid with coins depend on the balance; the video rows keep their colour.
    for (const Row* r : {&hint2, &solver2}) {
        auto& colour = r->root->AddComponent<TextColorChangeOnEnableByCash>();
        colour.CheckCashAmmount = RewardGrants::kCoinPackPrice;
        colour.TextToChangeColorOf = *r->buyText;
        colour.OnInvalid = Look::CannotAfford;
    }

    // Coins: one free pick, then the packs counted in videos.
    auto& coins = MakeRect("CoinsPanalBase", card, {kCard.x, kCard.y - 500}, {0, 0});
    menu.CoinsPanalBase = coins;
    auto free = MakeRow("FreeCoins", coins, top, "🎁", "Free coins", "", true, "FREE");
    // Row does not carry the subtitle, so it is found by the name MakeRow gives it; rename it in
    // both places together.
    grants.FreeCoins = *free.root->transform().Find("Subtitle")->gameObject().GetComponent<Text>();
    grants.FreeCoinsCoinAnim = *MakeCoinBurst("FreeCoinsBurst", free.buy->gameObject(), coinTarget, false).GetComponent<CoinAnimCostum>();
    OnClick(*free.buy, [&grants] { grants.OnFreeCoinsRewads(); });
    // The packs continue below the free row, at -80, -340 and -600, named CoinPack01 to
    // CoinPack03.
    float y = top - step;
    int index = 1;
    for (const auto& p : kCoinPacks) {
        const std::string name = "CoinPack0" + std::to_string(index++);
        auto row = MakeRow(name, coins, y, p.videos > 1 ? "💰" : "🪙", std::to_string(p.coins) + " coins", "", true, "");
        auto& pack = row.root->AddComponent<CashShopRewardsCounterScript>();
        pack.myPreferenceKey = p.key;
        pack.myRewardShowString = p.event;
        pack.ToGiveCashValue = p.coins;
        pack.TotalNumberOfVideos = p.videos;
        pack.myBuyBtn = *row.buy;
        // The row was built with an empty price because this text is the pack component's to fill,
        // while the subtitle below states the pack's full number of videos.
        pack.CountText = *row.buyText;
        pack.myCoinAnim = *MakeCoinBurst(name + "Burst", row.buy->gameObject(), coinTarget, false).GetComponent<CoinAnimCostum>();
        auto& progress = *row.root->transform().Find("Subtitle")->gameObject().GetComponent<Text>();
        progress.text = std::to_string(p.videos) + (p.videos == 1 ? " video" : " videos");
        y -= step;
    }
    // Both panels cover the same area, so one must start hidden.
    coins.SetActive(false);
    return root;
}

} // namespace game::game_area
