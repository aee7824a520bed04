/*
 * Builds two scrolling challenge lists and the factory for the rows that fill them.
 * BuildListScreen makes a hidden screen, wires its open and close buttons, and returns the content
 * object, which the manager keeps as the parent for rows. No rows are made here: the manager holds
 * MakeChallangeButton as a template and calls it with a parent. Each row starts inactive and
 * carries its locked, unlocked and broken parts together, with ChallangeDataInfo holding
 * references to them.
 */
#include "scenes/game_area/challenge_list.hpp"

#include "challenge/challange_data_info.hpp"
#include "engine/ui/image.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/game_area/scroll_list.hpp"
#include "scenes/screen_banner.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {

// The height also serves as the scroll list's row height, so changing it here keeps both in step.
constexpr Vector2 kCardSize{920, 230};
// Layout units from the screen centre. The menu's banner stays up under its list, so the footer
// holds BACK above the banner's strip and the strip itself below it.
constexpr float kBackHeight = 110, kBackMargin = 20;
constexpr float kViewportTop = 590;
// Adds up to -810 plus the banner strip's height: 110 for BACK and a margin of 20 above and below
// it.
constexpr float kViewportBottom = -960 + kBannerStripHeight + kBackHeight + 2 * kBackMargin;
constexpr Color kLockedCard = Color::Bytes(233, 236, 239);

/// Hands a press on one of the card's buttons to the card, for its press feedback.
class ChallangePressFeedback : public Component {
public:
    // Registers for press and release only, the two events overridden below.
    ChallangePressFeedback() { HandlePointer(PointerDown | PointerUp); }
    Ref<ChallangeDataInfo> card;
    void OnPointerDown(PointerEventData&) override {
        if (card) card->OnPointer_Down();
    }
    void OnPointerUp(PointerEventData&) override {
        if (card) card->OnPointer_Up();
    }
};

// The returned info sits on the outer root, while everything visible hangs under the inner card,
// kept as MainObject. The texts given here are placeholders until the row is filled in.
ChallangeDataInfo& MakeChallangeButton(GameObject& parent) {
    auto& root = MakeRect("BtnChallange", parent, kCardSize);
    root.SetActive(false); // shown once its id, fee and faces are set
    auto& card = MakePanel("Card", root, kCardSize, {0, 0}, Look::Card, 48);
    card.raycastTarget = false;
    auto& info = root.AddComponent<ChallangeDataInfo>();
    info.MainObject = card.gameObject();
    info.playNowCoinText_Valid = Color::white();
    info.playNowCoinText_Invalid = Look::CannotAfford;
    GameObject& c = card.gameObject();
    MakeEmoji("Icon", c, "🏆", {96, 96}, {-385, 30});
    info.mainLabel = MakeText("mainLabel", c, "CHALLANGE 1", 54, {460, 80}, {-65, 50}, Look::Ink);
    info.mainLabel->alignment = TextAnchor::MiddleLeft;

    // The unlocked and locked faces fill the same card and put their buttons at the same spot, so
    // showing both at once would stack them. Neither is hidden here.
    auto& unlocked = MakeRect("UnlockedShowBase", c, kCardSize);
    MakeText("Ready", unlocked, "Ready to play", 38, {460, 60}, {-65, -30}, Look::Good).alignment =
        TextAnchor::MiddleLeft;
    auto& play = MakeButton("BtnChallangePlay", unlocked, "", {250, 150}, {300, 0}, Look::Price);
    MakeEmoji("Coin", play.gameObject(), "🪙", {60, 60}, {-65, 0});
    info.playNowCoinText =
        MakeText("playNowCoinText", play.gameObject(), "100", 52, {140, 80}, {35, 0}, Color::white());
    info.UnlockedShowBase = unlocked;
    info.myUnlockedBtn = play;

    auto& locked = MakeRect("LockedShowBase", c, kCardSize);
    // This opaque shade covers the whole card, trophy included, which is why the lock is drawn
    // again at the trophy's place.
    auto& shade = MakePanel("LockedShade", locked, kCardSize, {0, 0}, kLockedCard, 48);
    shade.raycastTarget = false;
    MakeEmoji("Lock", locked, "🔒", {86, 86}, {-385, 30});
    info.infoLabel = MakeText("infoLabel", locked, "FINISH 10 LEVELS TO UNLOCK", 36, {470, 96}, {-75, -40}, Look::Ink);
    info.infoLabel->alignment = TextAnchor::MiddleLeft;
    auto& unlock = MakeButton("BtnChallangeUnlock", locked, "", {250, 150}, {300, 0}, Look::Good);
    MakeEmoji("Video", unlock.gameObject(), "🎬", {60, 60}, {-70, 0});
    MakeText("Caption", unlock.gameObject(), "OPEN", 46, {140, 80}, {35, 0}, Color::white());
    info.LockedShowBase = locked;
    info.myLockedBtn = unlock;
    // The locked face draws over the title's row, so the title goes on top of it again.
    info.mainLabel->transform().SetSiblingIndex(c.transform().childCount() - 1);

    // Created after the title was moved to the top, so it draws above both faces. It stays hidden
    // until a challenge turns out to be unplayable.
    info.brokenLabel =
        MakeText("BrokenLabel", c, "This challenge cannot be played", 36, {560, 60}, {-30, -30}, Look::Bad);
    info.brokenLabel->alignment = TextAnchor::MiddleLeft;
    info.brokenLabel->gameObject().SetActive(false);

    for (Button* b : {&play, &unlock}) b->gameObject().AddComponent<ChallangePressFeedback>().card = info;
    return info;
}

/// A full-screen list: the rows scroll in a viewport between a title bar and a footer that
/// cover what scrolls beyond it. Returns the object the rows go under.
GameObject& BuildListScreen(const std::string& name, GameObject& parent, const std::string& title, Ref<Button>& open) {
    auto& screen = GameObject::Create(name, parent);
    screen.transform().Stretch();
    screen.AddComponent<Image>().color = Look::Background; // swallows touches on the screens below
    // Spans from kViewportBottom to kViewportTop, centred on their midpoint because positions are
    // measured from the screen's centre.
    auto& viewport = MakeRect(name + "Viewport", screen, {1080, kViewportTop - kViewportBottom},
                              {0, (kViewportTop + kViewportBottom) / 2});
    // A clear image gives the viewport a surface that can be touched, also in the gaps between
    // rows.
    viewport.AddComponent<Image>().color = Color::clear();
    auto& content = GameObject::Create(name + "Content", viewport);
    content.transform().Stretch();
    auto& list = viewport.AddComponent<ScrollList>();
    list.content = content;
    list.rowHeight = kCardSize.y;

    // Made after the viewport so that it draws over rows scrolled past the top. It is 960 - 590 =
    // 370 high, with its centre at 775.
    auto& top = MakePanel(name + "TitleBar", screen, {1080, 960 - kViewportTop}, {0, (960 + kViewportTop) / 2},
                          Look::Background, 0);
    top.shape = Image::Shape::Rectangle;
    MakeText("Title", top.gameObject(), title, 84, {800, 120}, {0, -60}, Look::Accent);
    MakeText("Hint", top.gameObject(), "Link every chain across the board", 40, {900, 60}, {0, -150}, Look::Ink);
    auto& bottom = MakePanel(name + "Footer", screen, {1080, kViewportBottom + 960}, {0, (kViewportBottom - 960) / 2},
                             Look::Background, 0);
    bottom.shape = Image::Shape::Rectangle;
    // Converts a position measured from the screen's centre into one measured from the footer's
    // centre. The terms cancel down to half the banner strip's height: a strip of 100 would give
    // -785 - (-835) = 50.
    const float backY = -960 + kBannerStripHeight + kBackMargin + kBackHeight / 2 - (kViewportBottom - 960) / 2;
    auto& close = MakeButton(name + "Close", bottom.gameObject(), "BACK", {420, kBackHeight}, {0, backY}, Look::Secondary, 54);
    // The handlers hold Refs and test them, so a click after the screen is gone does nothing.
    OnClick(close, [s = Ref<GameObject>(screen)] {
        if (s) s->SetActive(false);
    });
    screen.SetActive(false);
    // The open button is dereferenced without a test, so callers must pass a filled Ref. Opening
    // also scrolls the list back to its start.
    OnClick(*open, [s = Ref<GameObject>(screen), l = Ref<ScrollList>(list)] {
        if (!s) return;
        s->SetActive(true);
        if (l) l->offset = 0;
    });
    return content;
}

} // namespace

void BuildChallengeLists(GameObject& menu, GameObject& levelArea, ChallangeGameplayManager& cgm) {
    // The lambda captures nothing, so the manager can keep it and call it long after this function
    // returns.
    cgm.ChallangeBtnTemplate = [](GameObject& parent) -> ChallangeDataInfo& { return MakeChallangeButton(parent); };

    // Beside the mode buttons, as tall as two of them.
    Ref<Button> menuOpen = MakeButton("BtnChallangeList", menu, "", {230, 285}, {423, -495}, Look::Accent, 40);
    MakeEmoji("Icon", menuOpen->gameObject(), "🏆", {100, 100}, {0, 45});
    MakeText("Caption", menuOpen->gameObject(), "Challenges", 36, {220, 50}, {0, -70}, Color::white());
    // The screen is created after its open button under the same parent, so once shown it covers
    // that button.
    cgm.ChallangeBtnSpwanParent = BuildListScreen("ChallangeListScreen", menu, "CHALLENGES", menuOpen);

    Ref<Button> levelOpen =
        MakeButton("BtnInGameChallangeList", levelArea, "", {110, 110}, {-465, 620}, Look::Accent, 40);
    MakeEmoji("Icon", levelOpen->gameObject(), "🏆", {70, 70});
    cgm.ChallangeBtnInGameSpwanParent =
        BuildListScreen("InGameChallangeListScreen", levelArea, "CHALLENGES", levelOpen);
}

} // namespace game::game_area
