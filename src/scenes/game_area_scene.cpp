/*
 * Creates the whole game scene in code: camera, managers, menu, level board, popups and help
 * panels. BuildGameAreaScene runs from top to bottom, and the helpers above it each build one
 * piece and store references to it in the manager that will drive it. Siblings created later are
 * drawn over earlier ones, so the order of the calls is also the order of the layers. The screens,
 * board rows and effects are built first and left inactive, for the managers to show. Logic here
 * is limited to click wiring and to small components that act at start or keep lines on their
 * buttons.
 */
#include "scenes/game_area_scene.hpp"

#include "engine/anim/animation.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/particle_burst.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_group.hpp"
#include "puzzle/emoji_button_data.hpp"
#include "puzzle/emoji_button_pair_handler.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/level_point_data_set.hpp"
#include "puzzle/map_level_point_data_set.hpp"
#include "puzzle/perks_manager.hpp"
#include "puzzle/rewards_scroller_script.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "scenes/app_objects.hpp"
#include "scenes/exit_dialog.hpp"
#include "scenes/settings_screen.hpp"
#include "shell/audio_manager.hpp"
#include "shell/main_menu_handler.hpp"
#include "scenes/ui_factory.hpp"
#include "shell/camera_orthagraphic_size_corrector.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/header_manager.hpp"
#include "shell/safe_area_script.hpp"

namespace game {
using namespace engine;

namespace {

// Five rows of 240 make a board 1200 high, and the 220 wide buttons leave 20 between neighbouring
// rows. The spawner gets one pair handler per row, so this is also the largest number of pairs
// that can be shown at once.
constexpr int kRows = 5;
constexpr float kRowGap = 240;
constexpr float kColumnX = 260;
constexpr float kButtonSize = 220;
constexpr int kPressFramesBeforeClear = 12; // a press shorter than this keeps its button in hand
// The board is drawn in layout units, so the hint hand's speed is given in them: it crosses
// from one column to the other in well under a second.
constexpr float kHintHandSpeed = 1400;
constexpr float kHintLineWidth = 2.4f; // times the hint line's width multiplier
// Five points 150 apart span 600 from the first centre to the last; the bar and its fill take
// their length from the same two constants.
constexpr int kStripPoints = 5;
constexpr float kStripSpacing = 150;
// Twenty points in four columns give five rows on the map.
constexpr int kMapPoints = 20;
constexpr int kMapColumns = 4;
// The scroller's marker sweeps over these multipliers and back in kScrollSeconds.
constexpr int kScrollerSlots[] = {2, 3, 4, 5, 4, 3, 2};
constexpr float kScrollerSlotWidth = 100;
constexpr float kScrollSeconds = 1.6f;

/// Starts the level timer on the scene's timed levels (every tenth level is a race).
class LevelTimerBinding : public Component {
public:
    // A value of 0 or less turns the timer off, and the check for it also guards the remainder
    // below against division by zero. With 10, level 20 starts the timer and level 21 does not.
    int every = 10;
    // Start runs once, so the decision is made for the level current at that moment and only if a
    // game is already in progress. A level begun later in the same scene isn't looked at here.
    void Start() override {
        auto gm = GameplayManager::instance;
        auto data = GameDataHandler::instance;
        if (gm && data && gm->GameInProgress && every > 0 && data->GetCurrentLevel() % every == 0) gm->StartTimer();
    }
};

/// Keeps a line's layer object on its button, wherever the board layout puts the button.
class FollowTransform : public Component {
public:
    Ref<GameObject> target;
    // The late step comes after the frame's ordinary updates. The line lives outside its button's
    // row, so without this it would stay behind whenever the row is moved.
    void LateUpdate() override {
        if (target) transform().SetPosition(target->transform().position());
    }
};

/// Calls a function on the click of a button; scene wiring for operations the scene binds.
void OnClick(Button& b, std::function<void()> fn) { b.onClick.Subscribe(std::move(fn)); }

// A name that can't be loaded is skipped, so the result keeps the order of the names but may be
// shorter than the list, or empty. Code that picks a clip can't rely on a fixed count.
std::vector<std::shared_ptr<AudioClip>> Clips(std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (const char* n : names)
        if (auto c = AudioClip::Load(n)) out.push_back(c);
    return out;
}

GameObject& Popup(const std::string& name, GameObject& canvas, Vector2 cardSize, const std::string& title,
                  Color titleColor = Look::Ink) {
    // The root covers the canvas and carries the backdrop; the card lies on top of it. Callers get
    // the card, to put their content on, and must go to its parent for the object that is shown
    // and hidden.
    auto& root = GameObject::Create(name, canvas);
    root.transform().Stretch();
    MakeBackdrop("Backdrop", root);
    auto& card = MakePanel("Card", root, cardSize, {0, 0}, Look::Card, 56);
    MakeText("Title", card.gameObject(), title, 84, {cardSize.x - 80, 120}, {0, cardSize.y / 2 - 110}, titleColor);
    // Hidden before the caller adds anything, so the content is built under an inactive root and
    // the popup doesn't flash up while the scene is being created.
    root.SetActive(false);
    return card.gameObject();
}

// The button lies in its row and the line in the shared layer, so two positions are needed: `x`
// within the row, and `x` with `rowY` for the line. Everything is then handed to EmojiButtonData,
// the only thing the caller gets back.
EmojiButtonData& MakeEmojiButton(const std::string& name, GameObject& row, GameObject& lines, float x, float rowY,
                                 EmojiButtonSide side, AudioSource& audio) {
    auto& base = MakePanel(name, row, {kButtonSize, kButtonSize}, {x, 0}, Color::white(), 52);
    auto& frame = MakePanel("Frame", base.gameObject(), {kButtonSize - 34, kButtonSize - 34}, {0, 0}, Color::white(), 42);
    frame.raycastTarget = false;
    auto& emoji = MakeEmoji("Emoji", base.gameObject(), "", {150, 150});
    auto& id = MakeText("Id", base.gameObject(), "", 30, {60, 40}, {80, -85}, Look::Ink);
    id.gameObject().SetActive(false); // ids are for the game's own checks, not for the player
    // An invisible point that belongs to the button; the data component receives it together with
    // the line.
    auto& follow = GameObject::Create("FollowPoint", base.gameObject());
    follow.transform().sizeDelta = {1, 1};
    follow.SetActive(false);

    // Lines live in one layer under every row so no line covers a button.
    auto& lineObj = GameObject::Create("Line" + name, lines);
    lineObj.transform().sizeDelta = {1, 1};
    // Only a starting place. The layout group may move the row away from `rowY`, after which
    // FollowTransform brings the line back onto the button.
    lineObj.transform().SetAnchoredPosition({x, rowY});
    auto& line = lineObj.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 16;
    lineObj.AddComponent<FollowTransform>().target = base.gameObject();
    lineObj.SetActive(false);

    // Added after the parts exist, so that its fields can be set in one go. The audio source is
    // shared by all the board's buttons, while each one gets its own lists of clips.
    auto& data = base.gameObject().AddComponent<EmojiButtonData>();
    data.myBaseImage = base;
    data.myShowImageBase = frame;
    data.myShowImage = emoji;
    data.myIdText = id;
    data.mySide = side;
    data.myLineFollowPoint = follow;
    data.myLineRenderer = line;
    data.myLineRendererWidthMultiplier = 1;
    data.CorrectPairedSounds = Clips({"CorrectPairedSound1", "CorrectPairedSound2", "CorrectPairedSound3"});
    data.WrongPairedSounds = Clips({"WrongPairedSound1", "WrongPairedSound2"});
    data.myAudioSource = audio;
    return data;
}

using Keys1 = std::vector<Key<float>>;
using Keys2 = std::vector<Key<Vector2>>;
using KeysB = std::vector<Key<bool>>;

/// A uniform scale pulse: 1 → `to` → 1 over `seconds`.
std::shared_ptr<AnimationClip> PulseClip(const std::string& name, float to, float seconds, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name, loop);
    // The last key equals the first, so a looping pulse repeats without a jump. With `to` 1.15
    // over one second, the scale peaks at 0.5 s and is back to 1 at 1 s.
    clip->Scale("", Keys1{{0, 1, Ease::InOutSine}, {seconds / 2, to, Ease::InOutSine}, {seconds, 1}});
    return clip;
}

// With `playAutomatically` false the clip is only made available, and some other code has to start
// it. The component is returned so that the caller can store it for that.
Animation& AddAnimation(GameObject& go, std::shared_ptr<AnimationClip> clip, bool playAutomatically) {
    auto& anim = go.AddComponent<Animation>();
    anim.AddClip(std::move(clip));
    anim.playAutomatically = playAutomatically;
    return anim;
}

/// A pointing hand under `parent`: the container's origin is where the finger points, and the
/// picture taps by `tapBy` and back.
GameObject& MakeTappingHand(const std::string& name, GameObject& parent, const std::string& emoji, Vector2 pos,
                            Vector2 pictureOffset, Vector2 tapBy) {
    auto& hand = MakeRect(name, parent, {1, 1}, pos);
    MakeEmoji("Picture", hand, emoji, {140, 140}, pictureOffset);
    // Only the picture is animated, never the container, so other code can move the hand about
    // while it taps. With an offset of (18, -70) and a tap of (0, 24) the picture goes to (18,
    // -46) at 0.3 s and is back at 0.6 s.
    auto clip = std::make_shared<AnimationClip>("HandTap", true);
    clip->AnchoredPosition("Picture", Keys2{{0, pictureOffset, Ease::InOutSine},
                                            {0.3f, pictureOffset + tapBy, Ease::InOutSine},
                                            {0.6f, pictureOffset}});
    clip->Scale("Picture", Keys1{{0, 1, Ease::InOutSine}, {0.3f, 0.9f, Ease::InOutSine}, {0.6f, 1}});
    AddAnimation(hand, clip, true);
    return hand;
}

/// Hides the popup of a card made by Popup (the popup root is the card's parent).
void ClosePopupOf(GameObject& card) {
    if (Transform* root = card.transform().parent()) root->gameObject().SetActive(false);
}

/// A small round close button in a popup card's top-right corner.
Button& MakeCloseButton(const std::string& name, GameObject& card, Vector2 cardSize) {
    // The centre lies 80 in from both edges and the button is 110 wide, which leaves a margin of
    // 25. `cardSize` must be the size the card was made with, or the button misses the corner.
    auto& close = MakeButton(name, card, "X", {110, 110}, {cardSize.x / 2 - 80, cardSize.y / 2 - 80}, Look::Bad, 52);
    // The handler keeps a reference to the card, which is the button's own parent. Closing only
    // deactivates the popup, so it can be opened again.
    OnClick(close, [&card] { ClosePopupOf(card); });
    return close;
}

/// The coin balance and the three link buttons along the top of the screen.
void BuildCoinHeader(GameObject& safe, HeaderManager& header) {
    auto& bar = MakePanel("HeaderBase", safe, {1040, 110}, {0, 895}, Color(1, 1, 1, 0.92f), 55);
    bar.raycastTarget = false;
    auto& items = header.headerUiItems;
    items.HeaderBase = bar.gameObject();
    // A table of the three links, each with the address of the field that is to receive its
    // button, so one loop can build them all and fill in different fields.
    struct Link {
        const char* name;
        const char* emoji;
        Ref<Button>* field;
    } links[] = {{"BtnMoreGames", "🎮", &items.BtnMoreGames},
                 {"BtnPrivacyPolicy", "🔒", &items.BtnPrivacyPolicy},
                 {"BtnRateUs", "⭐", &items.BtnRateUs}};
    // The buttons land at -455, -350 and -245. They are 90 wide and 105 apart, so 15 stays free
    // between them.
    float x = -455;
    for (auto& l : links) {
        auto& b = MakeButton(l.name, bar.gameObject(), "", {90, 90}, {x, 0}, Look::Background, 40);
        MakeEmoji("Icon", b.gameObject(), l.emoji, {58, 58});
        *l.field = b;
        x += 105;
    }
    auto& pill = MakePanel("CoinPill", bar.gameObject(), {330, 86}, {330, 0}, Look::Background, 43);
    pill.raycastTarget = false;
    MakeEmoji("Coin", pill.gameObject(), "🪙", {64, 64}, {-120, 0});
    // HeaderCashText is a list because the balance is printed in several places; the help panels
    // add their own texts to it. A new balance display has to be added here as well to be among
    // them.
    items.HeaderCashText.push_back(MakeText("HeaderCashText", pill.gameObject(), "0", 52, {230, 76}, {30, 0}, Look::Ink));
}

/// The five-point strip under the level header and its fill bar.
void BuildProgressStrip(GameObject& area, GameplayManager& gm) {
    auto& strip = MakeRect("LevelProgress", area, {760, 110}, {0, 650});
    MakePanel("LevelBar", strip, {kStripSpacing * (kStripPoints - 1), 22}, {0, 0}, Color(0, 0, 0, 0.12f), 11).raycastTarget =
        false;
    // The same size and place as the grey bar, and created after it, so the filled part covers the
    // grey from the left as `fillAmount` rises from 0 to 1.
    auto& fill = MakePanel("LevelFillImage", strip, {kStripSpacing * (kStripPoints - 1), 22}, {0, 0}, Look::Good, 11);
    fill.shape = Image::Shape::Rectangle;
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    gm.LevelFillImage = fill;
    auto circle = [](const std::string& name, GameObject& parent, float size, Color c) -> GameObject& {
        auto& img = MakeRect(name, parent, {size, size}).AddComponent<Image>();
        img.shape = Image::Shape::Circle;
        img.color = c;
        img.raycastTarget = false;
        return img.gameObject();
    };
    // Stands at -300 - 80 = -380, to the left of the first point, and stays hidden until the
    // gameplay manager needs it.
    auto& dummy = circle("LevelScrollAnimDummyShow", strip, 40, Color(0, 0, 0, 0.12f));
    dummy.transform().SetAnchoredPosition({-kStripSpacing * (kStripPoints - 1) / 2 - 80, 0});
    dummy.SetActive(false);
    gm.LevelScrollAnimDummyShow = dummy;
    for (int i = 0; i < kStripPoints; ++i) {
        // The points stand at -300, -150, 0, 150 and 300, so the first and the last sit on the
        // ends of the bar.
        auto& p = MakeRect("LevelPoint" + std::to_string(i), strip, {96, 96},
                           {-kStripSpacing * (kStripPoints - 1) / 2 + kStripSpacing * float(i), 0});
        circle("Base", p, 80, Color::Bytes(222, 226, 230));
        // Drawn in the order of creation: the base, then the active and done discs, then the
        // number, which stays readable on any of them, and the gift on top.
        auto& active = circle("LevelActiveObject", p, 96, Look::Primary);
        auto& done = circle("LevelDoneObject", p, 84, Look::Good);
        auto& number = MakeText("LevelNumberText", p, "", 40, {84, 60}, {0, 0}, Look::Ink);
        auto& gift = MakeEmoji("LevelGiftObject", p, "🎁", {56, 56}, {40, 40});
        auto& point = p.AddComponent<LevelPointDataSet>();
        point.LevelActiveObject = active;
        point.LevelDoneObject = done;
        point.LevelGiftObject = gift.gameObject();
        point.LevelNumberText = number;
        point.myAnimation = AddAnimation(p, PulseClip("PointPulse", 1.15f, 1.0f, true), false);
        // A fresh point shows just its base and its still empty number; the states are switched on
        // through LevelPointDataSet.
        active.SetActive(false);
        done.SetActive(false);
        gift.gameObject().SetActive(false);
        // Added from left to right, so an index in this list is also a place on the strip.
        gm.ToShowLevelPoints.push_back(point);
    }
}

struct PerkButton {
    Button* button;
    Text* count;
};

PerkButton MakePerkButton(const std::string& name, GameObject& parent, const char* emoji, const std::string& caption,
                          Vector2 pos, Color color) {
    auto& b = MakeButton(name, parent, "", {170, 170}, pos, color);
    MakeEmoji("Icon", b.gameObject(), emoji, {92, 92}, {0, 14});
    MakeText("Caption", b.gameObject(), caption, 30, {150, 40}, {0, -56}, Color::white());
    auto& badge = MakePanel("Badge", b.gameObject(), {64, 64}, {68, 68}, Look::Bad, 32);
    badge.raycastTarget = false;
    auto& count = MakeText(name + "Count", badge.gameObject(), "0", 34, {60, 50}, {0, 0}, Color::white());
    // The count text sits two levels down, in the badge, so it is returned along with the button
    // to spare the caller a search.
    return {&b, &count};
}

/// The panel offering one more help for coins or a video.
GameObject& BuildPerkPanel(const std::string& name, GameObject& canvas, const char* emoji, const std::string& title,
                           const std::string& message, Button*& buyWithCoin, Button*& buyWithAds, HeaderManager& header) {
    const Vector2 size{840, 900};
    auto& card = Popup(name, canvas, size, title, Look::Accent);
    MakeEmoji("Icon", card, emoji, {200, 200}, {0, 200});
    MakeText("Message", card, message, 46, {720, 120}, {0, 40}, Look::Ink);
    auto& coins = MakePanel("Balance", card, {300, 76}, {0, -70}, Look::Background, 38);
    coins.raycastTarget = false;
    MakeEmoji("Coin", coins.gameObject(), "🪙", {54, 54}, {-100, 0});
    // This panel's balance joins the texts of the coin header, so it needs no updating of its own.
    header.headerUiItems.HeaderCashText.push_back(
        MakeText(name + "Cash", coins.gameObject(), "0", 44, {200, 66}, {25, 0}, Look::Ink));
    auto& coin = MakeButton(name + "BuyWithCoin", card, "", {340, 150}, {-185, -250}, Look::Primary);
    MakeEmoji("Coin", coin.gameObject(), "🪙", {66, 66}, {-80, 0});
    // The label is made from the price constant of PerksManager, so a new price shows up here
    // without an edit.
    MakeText("Price", coin.gameObject(), std::to_string(PerksManager::kPerkPrice), 56, {160, 90}, {40, 0}, Color::white());
    auto& ads = MakeButton(name + "BuyWithAds", card, "", {340, 150}, {185, -250}, Look::Good);
    MakeEmoji("Video", ads.gameObject(), "🎬", {66, 66}, {-90, 0});
    MakeText("Free", ads.gameObject(), "FREE", 52, {180, 90}, {35, 0}, Color::white());
    MakeCloseButton(name + "Close", card, size);
    // The buttons go back through the two pointer arguments because the result is already taken by
    // the popup's root. No click is wired here; the caller stores the buttons in the perks
    // manager.
    buyWithCoin = &coin;
    buyWithAds = &ads;
    return card.transform().parent()->gameObject();
}

/// The multiplier scroller above the claim button: the marker sweeps over the multipliers and
/// the clip's events tell the script which one it is on.
RewardsScrollerScript& BuildRewardsScroller(GameObject& card, Vector2 pos, Button& claim) {
    const int slots = int(std::size(kScrollerSlots));
    // The distance from the bar's centre to the outer slots: seven slots of 100 give 100 * 6 / 2 =
    // 300, so the slots stand from -300 to 300.
    const float half = kScrollerSlotWidth * float(slots - 1) / 2;
    auto& bar = MakePanel("RewardsScroller", card, {kScrollerSlotWidth * float(slots) + 20, 120}, pos, Look::Background, 30);
    bar.raycastTarget = false;
    for (int i = 0; i < slots; ++i) {
        const int m = kScrollerSlots[i];
        // The colour follows the multiplier and not the place, so the two slots of equal value on
        // either side of the middle look alike.
        const Color c = m == 5 ? Look::Bad : m == 4 ? Look::Primary : m == 3 ? Look::Accent : Look::Secondary;
        auto& slot = MakePanel("Slot" + std::to_string(i), bar.gameObject(), {kScrollerSlotWidth - 8, 96},
                               {-half + kScrollerSlotWidth * float(i), 0}, c, 22);
        slot.raycastTarget = false;
        MakeText("Value", slot.gameObject(), std::to_string(m) + "X", 40, {90, 60}, {0, 0}, Color::white());
    }
    // Created after the slots so that its glow lies over them. It starts on the first slot, where
    // the clip's first key puts it too.
    auto& marker = MakeRect("ScrollerMarker", bar.gameObject(), {kScrollerSlotWidth, 120}, {-half, 0});
    MakePanel("Glow", marker, {kScrollerSlotWidth + 6, 112}, {0, 0}, Color(1, 1, 1, 0.45f), 26).raycastTarget = false;
    MakeEmoji("Arrow", marker, "🔻", {56, 56}, {0, 86});

    // Entering slot k on the way out, and slot (slots − 1 − k) on the way back, raises the event
    // of the multiplier written on it.
    auto clip = std::make_shared<AnimationClip>("Scroll", true);
    const float leg = kScrollSeconds / 2;
    // Out to the right end in the first 0.8 s and back in the second. The clip ends where it
    // began, so the loop has no jump.
    clip->AnchoredPosition("ScrollerMarker", Keys2{{0, {-half, 0}}, {leg, {half, 0}}, {kScrollSeconds, {-half, 0}}});
    // The marker starts on the first slot without crossing an edge, so its event is raised by
    // hand. The name repeats the value of that slot and must change if the first entry of
    // kScrollerSlots does.
    clip->Event(0, "MultiEvent_2");
    for (int k = 1; k < slots; ++k) {
        // The time at which the marker crosses the edge between slots k - 1 and k. For k = 1 it is
        // 0.8 * 1 / 12, about 0.067 s, when the marker has gone 50 of the 600 units, half a slot;
        // for k = 6 it is about 0.733 s.
        const float t = leg * float(2 * k - 1) / float(2 * (slots - 1));
        clip->Event(t, "MultiEvent_" + std::to_string(kScrollerSlots[k]));
        // On the way back the same delays count from the right end. With k = 1 the event comes at
        // about 0.867 s and names slot 5, whose value is 3; with k = 6 it names slot 0 again.
        clip->Event(leg + t, "MultiEvent_" + std::to_string(kScrollerSlots[slots - 1 - k]));
    }
    clip->SetLength(kScrollSeconds);
    auto& animator = bar.gameObject().AddComponent<Animator>();
    animator.AddState(clip);

    auto& script = bar.gameObject().AddComponent<RewardsScrollerScript>();
    script.ScrollerAnimator = animator;
    // The button must already have its child "Text", since the result of the search is used
    // unchecked. The script gets this label as its value text.
    script.MultiValueText = claim.gameObject().transform().Find("Text")->gameObject().GetComponent<Text>();
    return script;
}

/// The gift screen over the win screen; its animator opens the gift on the trigger "Open".
void BuildGiftScreen(GameObject& canvas, GameplayUiRefrecnces& ui) {
    const Vector2 size{840, 1000};
    auto& card = Popup("WinRewardsScreen", canvas, size, "A gift for you!", Look::Accent);
    ui.WinRewardsScreen = card.transform().parent()->gameObject();
    MakeEmoji("GiftBox", card, "🎁", {300, 300}, {0, 130});
    auto& coins = MakeRect("GiftCoins", card, {500, 160}, {0, 130});
    MakeEmoji("Coin", coins, "🪙", {130, 130}, {-120, 0});
    MakeText("Amount", coins, "+" + std::to_string(GameplayManager::kGiftReward), 96, {300, 130}, {80, 0}, Look::Primary);
    MakeText("Message", card, "Watch a short video to open it.", 44, {720, 80}, {0, -90}, Look::Ink);
    auto& claim = MakeButton("BtnRewardsClaim", card, "", {520, 150}, {0, -230}, Look::Good);
    MakeEmoji("Video", claim.gameObject(), "🎬", {70, 70}, {-150, 0});
    MakeText("Caption", claim.gameObject(), "OPEN", 64, {300, 100}, {40, 0}, Color::white());
    ui.BtnRewardsClaim = claim;
    ui.BtnRewardsNoThanks = MakeButton("BtnRewardsNoThanks", card, "NO THANKS", {440, 110}, {0, -385}, Look::Secondary, 48);
    // Overlaps the place of the claim button, which is possible because the clips below never show
    // both: opening hides claim at once and brings this one in only at 0.7 s.
    ui.BtnRewardsNext = MakeButton("BtnRewardsNext", card, "COLLECT", {520, 150}, {0, -300}, Look::Primary, 64);

    // Sets the visibility of each part that the opening clip changes, so the screen looks right in
    // this state whatever was shown before. Meanwhile the box rocks between 8 and -8 degrees in a
    // loop of 1.2 s.
    auto idle = std::make_shared<AnimationClip>("GiftIdle", true);
    idle->Active("GiftBox", KeysB{{0, true}})
        .Active("GiftCoins", KeysB{{0, false}})
        .Active("Message", KeysB{{0, true}})
        .Active("BtnRewardsClaim", KeysB{{0, true}})
        .Active("BtnRewardsNoThanks", KeysB{{0, true}})
        .Active("BtnRewardsNext", KeysB{{0, false}})
        .Scale("GiftBox", Keys1{{0, 1}})
        .Rotation("GiftBox", Keys1{{0, 0, Ease::InOutSine}, {0.3f, 8, Ease::InOutSine}, {0.9f, -8, Ease::InOutSine}, {1.2f, 0}});
    // The box swells to 1.3 by 0.25 s, shrinks almost to nothing by 0.5 s and is then switched
    // off. The coins appear at 0.45 s, just before it goes, and reach full size at 0.8 s. Rotation
    // is set to 0 first, since the idle clip may be cut off in the middle of a swing.
    auto open = std::make_shared<AnimationClip>("GiftOpen");
    open->Active("BtnRewardsClaim", KeysB{{0, false}})
        .Active("BtnRewardsNoThanks", KeysB{{0, false}})
        .Active("Message", KeysB{{0, false}})
        .Rotation("GiftBox", Keys1{{0, 0}})
        .Scale("GiftBox", Keys1{{0, 1, Ease::OutQuad}, {0.25f, 1.3f, Ease::InBack}, {0.5f, 0.01f}})
        .Active("GiftBox", KeysB{{0, true}, {0.5f, false}})
        .Active("GiftCoins", KeysB{{0, false}, {0.45f, true}})
        .Scale("GiftCoins", Keys1{{0.45f, 0.2f, Ease::OutBack}, {0.8f, 1}})
        .Active("BtnRewardsNext", KeysB{{0, false}, {0.7f, true}});
    auto& animator = card.AddComponent<Animator>();
    animator.AddState(idle);
    animator.AddState(open);
    // The rule names GiftIdle as its source, so the trigger opens the gift from the waiting state.
    // No rule leads back from GiftOpen.
    animator.AddRule({"GiftOpen", {AnimatorCondition::Trigger("Open")}, "GiftIdle"});
    ui.WinRewardsScreenAnim = animator;
}

/// The double-reward offer: a countdown ring and the decline button.
void BuildAds2xPopup(GameObject& canvas, GameplayManager& gm) {
    auto& card = Popup("Ads2xPopup", canvas, {860, 920}, "Double coins!", Look::Good);
    gm.Ads2xPopup = card.transform().parent()->gameObject();
    MakeText("Message", card, "A short video doubles this level's coins.", 46, {740, 130}, {0, 230}, Look::Ink);
    auto& base = MakeRect("Ads2xFillerBase", card, {300, 300}, {0, -10});
    // A full grey ring as the track. The coloured ring is its child with the same size and
    // thickness, so it covers the track exactly and uncovers it as it empties.
    auto& back = base.AddComponent<Image>();
    back.shape = Image::Shape::Ring;
    back.ringThickness = 26;
    back.color = Color::Bytes(222, 226, 230);
    back.raycastTarget = false;
    auto& ring = MakeRect("Ads2xFiller", base, {300, 300}).AddComponent<Image>();
    ring.shape = Image::Shape::Ring;
    ring.ringThickness = 26;
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial360;
    // Starts full, in step with the "5" in the middle; the gameplay manager gets both the ring and
    // the text.
    ring.fillAmount = 1;
    ring.color = Look::Good;
    ring.raycastTarget = false;
    gm.Ads2xFiller = ring;
    gm.Ads2xText = MakeText("Ads2xText", base, "5", 120, {200, 160}, {0, 0}, Look::Ink);
    MakeEmoji("Video", card, "🎬", {80, 80}, {0, -230});
    // Placed on the base, so the track, the ring and the number swell together. The pulse neither
    // loops nor starts by itself.
    gm.Ads2xFillerBaseAnim = AddAnimation(base, PulseClip("CountdownPulse", 1.12f, 0.3f, false), false);
    gm.BtnAds2xNoThanks = MakeButton("BtnAds2xNoThanks", card, "NO THANKS", {480, 120}, {0, -350}, Look::Bad, 52);
}

/// The win screen: coins counted up, the multiplier scroller with its claim button, and next.
void BuildWinScreen(GameObject& canvas, GameplayManager& gm) {
    auto& ui = gm.AllGameplayUiRefrences;
    auto& win = Popup("WinScreen", canvas, {900, 1240}, "Well done!", Look::Good);
    ui.WinScreen = win.transform().parent()->gameObject();
    gm.WinScreenLevelNumberText = MakeText("WinScreenLevelNumberText", win, "LEVEL 01", 56, {700, 80}, {0, 400}, Look::Ink);
    MakeEmoji("WinCoin", win, "🪙", {150, 150}, {-150, 250});
    ui.WinSolvedCorrectText = MakeText("WinSolvedCorrectText", win, "0", 110, {320, 140}, {90, 250}, Look::Primary);
    MakeText("WinTotalCaption", win, "Coins", 44, {300, 70}, {-140, 120}, Look::Ink);
    ui.WinTotalText = MakeText("WinTotalText", win, "0", 56, {360, 80}, {130, 120}, Look::Ink);
    auto& claim = MakeButton("BtnWinClaimNext", win, "Reward 2X", {620, 150}, {0, -230}, Look::Good, 64);
    // The label is inset to make room for the video picture, which covers -258 to -182 in a button
    // that begins at -310.
    claim.gameObject().transform().Find("Text")->gameObject().transform().Stretch(130, 8, 20, 8);
    MakeEmoji("Video", claim.gameObject(), "🎬", {76, 76}, {-220, 0});
    AddAnimation(claim.gameObject(), PulseClip("ClaimPulse", 1.07f, 0.9f, true), true);
    ui.BtnWinClaimNext = claim;
    // The claim button has to exist by now, because the scroller takes its label. The scroller
    // sits above it, at -40 against -230.
    gm.rewardsScrollerScript = BuildRewardsScroller(win, {0, -40}, claim);
    ui.BtnWinNext = MakeButton("BtnWinNext", win, "NEXT", {480, 130}, {0, -440}, Look::Primary, 64);
}

void BuildRateUsScreen(GameObject& canvas, GameplayManager& gm) {
    auto& card = Popup("RateUsSreen", canvas, {820, 780}, "Enjoying Linkmoji?", Look::Primary);
    gm.RateUsSreen = card.transform().parent()->gameObject();
    for (int i = 0; i < 5; ++i) MakeEmoji("Star" + std::to_string(i), card, "⭐", {110, 110}, {-240 + 120 * float(i), 140});
    MakeText("Message", card, "A rating helps other players find the game.", 44, {700, 120}, {0, -10}, Look::Ink);
    auto& rate = MakeButton("BtnRateUsScreenRate", card, "RATE US", {480, 140}, {0, -170}, Look::Good, 60);
    auto& later = MakeButton("BtnRateUsScreenLater", card, "LATER", {400, 110}, {0, -310}, Look::Secondary, 50);
    // The manager is looked up at the moment of the click, so no reference is kept from build
    // time, and without a manager the click does nothing.
    OnClick(rate, [] {
        if (auto g = GameplayManager::instance) g->OnRateUsClicked();
    });
    OnClick(later, [] {
        if (auto g = GameplayManager::instance) g->OnRateUsCancel();
    });
}

/// The level map: a point every five levels along a winding road, show-case emoji every twenty.
void BuildLevelMapScreen(GameObject& canvas, GameplayManager& gm) {
    // Built by hand and not through Popup, because the card is shifted down by 40 and has its own
    // colours. The rule is the same, though: the outer object is the one to show and hide.
    auto& screen = GameObject::Create("LevelMapScreen", canvas);
    screen.transform().Stretch();
    MakeBackdrop("Backdrop", screen);
    const Vector2 size{1000, 1720};
    auto& card = MakePanel("Card", screen, size, {0, -40}, Look::Background, 56);
    MakeText("Title", card.gameObject(), "Level Map", 84, {700, 110}, {0, size.y / 2 - 90}, Look::Primary);
    auto& showCase = MakePanel("MapLeveShowCaseScreen", card.gameObject(), {760, 100}, {0, size.y / 2 - 200}, Look::Good, 50);
    showCase.raycastTarget = false;
    MakeText("Message", showCase.gameObject(), "You reached a milestone!", 48, {700, 80}, {0, 0}, Color::white());
    showCase.gameObject().SetActive(false);
    gm.MapLeveShowCaseScreen = showCase.gameObject();
    auto& close = MakeButton("BtnLevelMapClose", card.gameObject(), "X", {110, 110}, {size.x / 2 - 80, size.y / 2 - 80}, Look::Bad, 52);
    OnClick(close, [&screen] { screen.SetActive(false); });

    auto& road = MakeRect("Road", card.gameObject(), {size.x, size.y - 360}, {0, -140});
    // Division rounded up, so that a last row that isn't full still counts: (20 + 3) / 4 = 5.
    const int rows = (kMapPoints + kMapColumns - 1) / kMapColumns;
    // Point 0 is at the bottom left and the rows climb from -580 to 580 in steps of 290. Odd rows
    // run from right to left, so point 3 at (330, -580) is followed by point 4 right above it at
    // (330, -290), and the road never has to cross the whole width.
    auto placeOf = [&](int i) {
        const int row = i / kMapColumns, col = i % kMapColumns;
        const int along = row % 2 == 0 ? col : kMapColumns - 1 - col; // the road winds back and forth
        return Vector2{-330 + 220 * float(along), -(rows - 1) * 145.0f + 290 * float(row)};
    };
    // One piece between each point and the next, so there are 19 for 20 points. They are made
    // before the points and therefore lie beneath them.
    for (int i = 0; i + 1 < kMapPoints; ++i) {
        auto& seg = MakeRect("RoadPiece" + std::to_string(i), road, {1, 1});
        auto& line = seg.AddComponent<LineRenderer>();
        line.SetPosition(0, placeOf(i));
        line.SetPosition(1, placeOf(i + 1));
        line.startWidth = line.endWidth = 22;
        line.startColor = line.endColor = Color::Bytes(222, 226, 230);
    }
    const char* showCases[] = {"🏆", "👑", "💎", "🚀", "🌟"};
    for (int i = 0; i < kMapPoints; ++i) {
        auto& p = MakeRect("MapPoint" + std::to_string(i), road, {150, 150}, placeOf(i));
        auto circle = [&](const char* name, float d, Color c) -> GameObject& {
            auto& img = MakeRect(name, p, {d, d}).AddComponent<Image>();
            img.shape = Image::Shape::Circle;
            img.color = c;
            img.raycastTarget = false;
            return img.gameObject();
        };
        auto& locked = circle("MapLevelLocked", 120, Color::Bytes(206, 212, 218));
        MakeEmoji("Lock", locked, "🔒", {44, 44}, {0, -36});
        auto& active = circle("MapLevelActiveObject", 140, Look::Primary);
        auto& done = circle("MapLevelCompletedObject", 120, Look::Good);
        MakeEmoji("Check", done, "✅", {64, 64});
        auto& number = MakeText("MapLevelNumberText", p, "", 48, {110, 64}, {0, 12}, Look::Ink);
        auto& point = p.AddComponent<MapLevelPointDataSet>();
        point.MapLevelLocked = locked;
        point.MapLevelActiveObject = active;
        point.MapLevelCompletedObject = done;
        point.MapLevelNumberText = number;
        // Each point carries all five show-case pictures, hidden and in the same place, so one can
        // be chosen later by its index.
        for (int k = 0; k < int(std::size(showCases)); ++k) {
            auto& e = MakeEmoji("EmojiShow" + std::to_string(k), p, showCases[k], {130, 130});
            e.gameObject().SetActive(false);
            point.EmojiShowObjects.push_back(e.gameObject());
        }
        point.EmojiShowCaseAnim = AddAnimation(p, PulseClip("MapPulse", 1.12f, 1.0f, true), false);
        // Added in road order, from the bottom up, so the index in the list follows the path the
        // player travels.
        gm.ToShowMapLevelPoints.push_back(point);
    }
    screen.SetActive(false);
}

/// The two help buttons, their introductions, the hint's hand and line, and their panels.
void BuildPerks(GameObject& area, GameObject& canvas, GameObject& lines, PerksManager& perks, HeaderManager& header) {
    // Created before the help buttons and after the board, so when it is shown it darkens the
    // board while the buttons stay bright above it.
    auto& overlay = MakeBackdrop("PerksTutorialBaseBlack", area);
    overlay.gameObject().SetActive(false);
    perks.PerksTutorialBaseBlack = overlay.gameObject();

    // The help buttons stand at the same height on opposite sides, and the hands below use the
    // same coordinates. Moving a button means moving its hand as well.
    auto hint = MakePerkButton("HintBtn", area, "💡", "HINT", {-330, -800}, Look::Secondary);
    auto solver = MakePerkButton("AutoSolverBtn", area, "🪄", "SOLVE", {330, -800}, Look::Accent);
    perks.HintBtn = *hint.button;
    perks.HintAmmountText.push_back(*hint.count);
    perks.AutoSolverBtn = *solver.button;
    perks.AutoSolverAmmountText.push_back(*solver.count);

    // The hand stands on the button's centre with its picture 170 above, pointing down, and taps
    // 30 downwards.
    auto& hintIntro = MakeTappingHand("HintBtnHandAnim", area, "👇", {-330, -800}, {0, 170}, {0, -30});
    // The caption hangs from the hand at -330, so 330 to the right puts it in the middle of the
    // screen. The other caption uses -330 for the same reason.
    MakeText("Caption", hintIntro, "Stuck? A hint shows you one pair.", 50, {900, 130}, {330, 360}, Color::white());
    hintIntro.SetActive(false);
    // MakeTappingHand added this component, so it can be fetched right away. The object itself
    // stays inactive until the introduction is shown.
    perks.HintBtnHandAnim = hintIntro.GetComponent<Animation>();
    auto& solverIntro = MakeTappingHand("AutoSolverBtnHandAnim", area, "👇", {330, -800}, {0, 170}, {0, -30});
    MakeText("Caption", solverIntro, "The magic wand links a pair for you.", 50, {900, 130}, {-330, 360}, Color::white());
    solverIntro.SetActive(false);
    perks.AutoSolverBtnHandAnim = solverIntro.GetComponent<Animation>();

    auto& lineObj = MakeRect("HintLine", lines, {1, 1});
    auto& line = lineObj.AddComponent<LineRenderer>();
    // Its points are read as world positions, unlike those of the map's road, so the two ends can
    // be taken from buttons in different rows. The line is switched off through the component, not
    // through its object.
    line.useWorldSpace = true;
    line.startWidth = line.endWidth = kHintLineWidth;
    line.SetEnabled(false);
    perks.HintLineRenderer = line;
    auto& hand = MakeTappingHand("HandObject", area, "👆", {0, 0}, {18, -70}, {0, 24});
    hand.SetActive(false);
    perks.HandObject = hand;
    // The columns are 520 apart, so at 1400 units a second the hand needs about 0.37 s to cross.
    perks.HintHandMoveDistance = kHintHandSpeed;

    // Both pointers are used twice: the second panel overwrites them, so the first panel's buttons
    // must be stored before it is built.
    Button *coin = nullptr, *ads = nullptr;
    perks.HintOutOfPanal =
        BuildPerkPanel("HintOutOfPanal", canvas, "💡", "More hints", "Get one more hint.", coin, ads, header);
    perks.HintBuyWithCoin = coin;
    perks.HintBuyWithAds = ads;
    perks.AutoSolverOutOfPanal = BuildPerkPanel("AutoSolverOutOfPanal", canvas, "🪄", "More magic",
                                                "Get one more magic wand.", coin, ads, header);
    perks.AutoSolverBuyWithCoin = coin;
    perks.AutoSolverBuyWithAds = ads;

    auto& cash = Popup("OutOfCashBase", canvas, {760, 680}, "Not enough coins", Look::Bad);
    MakeEmoji("Icon", cash, "🪙", {130, 130}, {0, 60});
    MakeText("Message", cash, "You need " + std::to_string(PerksManager::kPerkPrice) + " coins for this.", 46,
             {660, 90}, {0, -60}, Look::Ink);
    auto& ok = MakeButton("BtnOutOfCashOk", cash, "OK", {360, 130}, {0, -210}, Look::Primary, 60);
    OnClick(ok, [&cash] { ClosePopupOf(cash); });
    perks.OutOfCashBase = cash.transform().parent()->gameObject();
}

} // namespace

void BuildGameAreaScene() {
    // Comes before anything of the scene is made, since the code below already asks for shared
    // instances such as the audio manager.
    EnsureAppObjects();

    auto& camObj = GameObject::Create("Main Camera");
    camObj.tag = "MainCamera";
    // The middle of a layout of 1080 by 1920, set back by 10 so that the flat scene lies in front
    // of the camera.
    camObj.transform().SetLocalPosition({540, 960, -10});
    auto& cam = camObj.AddComponent<Camera>();
    cam.backgroundColor = Look::Background;
    camObj.AddComponent<CameraOrthagraphicSizeCorrector>().myCamera = cam;

    auto& managers = GameObject::Create("GameplayManager");
    auto& audio = managers.AddComponent<AudioSource>();
    // The source has no clip of its own to start with; the board's buttons and the gameplay
    // manager share it for their pairing sounds.
    audio.playOnAwake = false;
    // Through the audio manager's sound group, so the player's sound setting reaches the links.
    audio.outputAudioMixerGroup = Audio_Manager::instance && Audio_Manager::instance->audioMixerForSound
                                      ? Audio_Manager::instance->audioMixerForSound
                                      : AudioMixer::Main().FindGroup(AudioMixer::kSfxGroup);
    auto& gm = managers.AddComponent<GameplayManager>();
    auto& spawner = managers.AddComponent<EmojiButtonSpawnerManager>();
    auto& touch = managers.AddComponent<TouchInputManager>();
    auto& perks = managers.AddComponent<PerksManager>();
    auto& header = managers.AddComponent<HeaderManager>();
    touch.HoldCheckValueAmmount = kPressFramesBeforeClear;
    gm.MainCamera = cam;
    gm.myAudioSource = audio;
    gm.CorrectPairedSounds = Clips({"CorrectPairedSound1", "CorrectPairedSound2", "CorrectPairedSound3"});
    gm.WrongPairedSounds = Clips({"WrongPairedSound1", "WrongPairedSound2"});
    // A reference, not a copy, so that what is assigned through it below ends up in the gameplay
    // manager.
    auto& ui = gm.AllGameplayUiRefrences;

    auto& canvas = Canvas::Create("Canvas");
    // The menu, the board and the coin header go inside the safe area. The popups are put on the
    // canvas itself, so their backdrops cover the screen to its edges.
    auto& safe = GameObject::Create("SafeArea", canvas);
    safe.transform().Stretch();
    safe.AddComponent<SafeAreaScript>();

    // Main menu.
    auto& menu = GameObject::Create("MainMenuArea", safe);
    menu.transform().Stretch();
    gm.MainMenuAreaObject = menu;
    MakeText("MenuTitle", menu, "Linkmoji", 170, {1000, 220}, {0, 600}, Look::Primary);
    MakeText("MenuSubtitle", menu, "Link the emoji that belong together", 50, {960, 80}, {0, 460}, Look::Ink);
    auto& show = MakePanel("MenuShowcase", menu, {860, 420}, {0, 150}, Look::Card, 60);
    {
        auto& lineObj = GameObject::Create("ShowcaseLine", show.gameObject());
        lineObj.transform().sizeDelta = {1, 1};
        auto& l = lineObj.AddComponent<LineRenderer>();
        l.SetPosition(0, {-230, 60});
        l.SetPosition(1, {230, -60});
        l.startColor = l.endColor = Look::Secondary;
        l.startWidth = l.endWidth = 14;
        MakeEmoji("ShowcaseLeft", show.gameObject(), "🐶", {170, 170}, {-260, 70});
        MakeEmoji("ShowcaseRight", show.gameObject(), "🦴", {170, 170}, {260, -70});
        MakeEmoji("ShowcaseLeft2", show.gameObject(), "🌧️", {130, 130}, {-260, -100});
        MakeEmoji("ShowcaseRight2", show.gameObject(), "☂️", {130, 130}, {260, 100});
    }
    auto& play = MakeButton("BtnPlayMode_Main", menu, "PLAY", {640, 180}, {0, -200}, Look::Primary, 84);
    auto& menuLevel = MakeText("MenuLevelText", menu, "", 48, {600, 70}, {0, -335}, Look::Ink);
    MakeButton("BtnPlayMode_Drag", menu, "Sand Drop", {560, 130}, {0, -470}, Look::Secondary, 58);
    MakeButton("BtnPlayMode_Connect", menu, "Dot Connect", {560, 130}, {0, -625}, Look::Accent, 58);
    auto& mapButton = MakeButton("BtnLevelMap", menu, "Level Map", {560, 130}, {0, -780}, Look::Good, 58);
    auto& settings = MakeButton("BtnSettings", menu, "", {120, 120}, {450, 770}, Look::Card);
    MakeEmoji("Icon", settings.gameObject(), "⚙️", {80, 80});
    // The mode buttons go through the main menu's handler.
    auto& menuHandler = menu.AddComponent<MainMenuHandler>();
    // The handler sits on the menu object, above these buttons in the tree, and is held by
    // reference for as long as they can be clicked.
    OnClick(play, [&menuHandler] { menuHandler.OnBtnPlayMode_Main(); });
    // The button is found by the name given a few lines above and used without a check, so the two
    // strings must stay the same.
    OnClick(*GameObject::FindAnywhere("BtnPlayMode_Drag")->GetComponent<Button>(), [&menuHandler] { menuHandler.OnBtnPlayMode_Drag(); });
    OnClick(*GameObject::FindAnywhere("BtnPlayMode_Connect")->GetComponent<Button>(),
            [&menuHandler] { menuHandler.OnBtnPlayMode_Connect(); });

    // The level board and its header.
    auto& area = GameObject::Create("GameArea", safe);
    area.transform().Stretch();
    gm.GameAreaObject = area;
    // A transparent picture over the whole area, made first so that it lies under the board. It
    // gives touches that miss the other widgets something to land on.
    auto& touchArea = GameObject::Create("GameAreaTouch", area);
    touchArea.transform().Stretch();
    touchArea.AddComponent<Image>().color = Color::clear();

    auto& levelHeader = MakePanel("Header", area, {1020, 130}, {0, 770}, Color(1, 1, 1, 0.85f), 48);
    levelHeader.raycastTarget = false;
    ui.PauseBtn = MakeButton("PauseBtn", levelHeader.gameObject(), "II", {110, 110}, {-435, 0}, Look::Secondary, 52);
    gm.LevelNumberText =
        MakeText("LevelNumberText", levelHeader.gameObject(), "LEVEL : 01", 64, {560, 100}, {-40, 0}, Look::Ink);
    auto& skip = MakeButton("BtnInGameSkip", levelHeader.gameObject(), "", {230, 100}, {375, 0}, Look::Good, 44);
    ui.BtnInGameSkip = skip;
    skip.gameObject().SetActive(false);
    {
        // Two faces fill the same button, one with a price in coins and one for a video. The
        // manager holds both and is expected to show one at a time.
        auto& coinFace = GameObject::Create("BtnInGameSkip_CoinBase", skip.gameObject());
        coinFace.transform().Stretch();
        MakeEmoji("Coin", coinFace, "🪙", {60, 60}, {-70, 0});
        MakeText("Cost", coinFace, "300", 44, {140, 80}, {25, 0}, Color::white());
        ui.BtnInGameSkip_CoinBase = coinFace;
        auto& adFace = GameObject::Create("BtnInGameSkip_AdsBase", skip.gameObject());
        adFace.transform().Stretch();
        MakeEmoji("Video", adFace, "🎬", {60, 60}, {-70, 0});
        MakeText("Caption", adFace, "SKIP", 44, {140, 80}, {25, 0}, Color::white());
        ui.BtnInGameSkip_AdsBase = adFace;
    }
    BuildProgressStrip(area, gm);

    auto& timerBase = MakePanel("TimerBase", area, {170, 90}, {435, 650}, Look::Card, 45);
    timerBase.raycastTarget = false;
    auto& outline = timerBase.gameObject().AddComponent<Outline>();
    outline.effectColor = Look::Primary;
    outline.effectDistance = {6, -6};
    gm.TimerBaseOutline = outline;
    gm.TimerText = MakeText("TimerText", timerBase.gameObject(), "100", 52, {150, 80}, {0, 0}, Look::Ink);
    // Stays hidden on ordinary levels; LevelTimerBinding asks the manager to start the timer on
    // the timed ones.
    timerBase.gameObject().SetActive(false);

    auto& board = GameObject::Create("Board", area);
    board.transform().sizeDelta = {1080, kRows * kRowGap};
    board.transform().SetAnchoredPosition({0, -60});
    // Made before the holder of the rows, so all the lines run beneath the buttons. The help code
    // later adds the hint line to this same layer.
    auto& lines = GameObject::Create("BoardLines", board);
    lines.transform().Stretch();
    auto& holder = GameObject::Create("NormalStyleButtonHolderBase", board);
    holder.transform().Stretch();
    // The rows in use sit in the middle of the board whatever their number.
    auto& rowsLayout = holder.AddComponent<VerticalLayoutGroup>();
    rowsLayout.childAlignment = TextAnchor::MiddleCenter;
    spawner.NormalStyleButtonHolderBase = holder;
    for (int i = 0; i < kRows; ++i) {
        // Gives 480, 240, 0, -240 and -480 for the five rows, counted from the middle of the
        // board. The lines use the same value, as their layer and the holder both fill the board.
        float y = (kRows - 1) / 2.0f * kRowGap - float(i) * kRowGap;
        auto& row = GameObject::Create("PairRow" + std::to_string(i), holder);
        row.transform().sizeDelta = {1080, kRowGap};
        row.transform().SetAnchoredPosition({0, y});
        auto& pair = row.AddComponent<EmojiButtonPairHandler>();
        pair.EmojiLeftButton = MakeEmojiButton("Left" + std::to_string(i), row, lines, -kColumnX, y, EmojiButtonSide::LeftSide, audio);
        pair.EmojiRightButton = MakeEmojiButton("Right" + std::to_string(i), row, lines, kColumnX, y, EmojiButtonSide::RightSide, audio);
        // Added from top to bottom, and then hidden; the spawner switches on the rows a level uses
        // and the layout group centres them.
        spawner.EmojiButtonPairObjects.push_back(pair);
        row.SetActive(false);
    }
    // Fits between the two help buttons: the text reaches 210 to either side, and the buttons
    // begin at 245.
    MakeText("BoardHint", area, "Link each emoji on the left to its partner", 38, {420, 130}, {0, -800}, Look::Ink);

    // The coin header sits above the menu and the board alike.
    BuildCoinHeader(safe, header);

    // Full-screen blocker under the end screens, and the celebrations.
    auto& blocker = GameObject::Create("ScreenBlokcer", canvas);
    blocker.transform().Stretch();
    blocker.AddComponent<Image>().color = Color::clear();
    blocker.SetActive(false);
    ui.ScreenBlokcer = blocker;
    const char* celebrations[] = {"🎉", "🥳"};
    for (int i = 0; i < 2; ++i) {
        // The effects are made after the blocker and before the end screens, so they appear above
        // the board but behind the cards. They start inactive and wait in the list for the
        // manager.
        auto& c = MakeEmoji("WinConfetti" + std::to_string(i), canvas, celebrations[i], {360, 360}, {0, 300});
        auto& burst = c.gameObject().AddComponent<ParticleBurst>();
        burst.count = 140;
        burst.spread = 70;
        burst.emitHalfSize = {200, 40};
        c.gameObject().SetActive(false);
        ui.WinConfettieObjects.push_back(c.gameObject());
    }
    {
        auto& c = MakeEmoji("LoseConfetti0", canvas, "😵", {300, 300}, {0, 300});
        c.gameObject().SetActive(false);
        ui.LoseConfettieObjects.push_back(c.gameObject());
    }

    // End-of-level screens; the follow-up screens lie over the win screen.
    BuildAds2xPopup(canvas, gm);
    BuildWinScreen(canvas, gm);
    BuildGiftScreen(canvas, ui);
    BuildRateUsScreen(canvas, gm);

    auto& lose = Popup("LoseScreen", canvas, {880, 980}, "Not quite!", Look::Bad);
    ui.LoseScreen = lose.transform().parent()->gameObject();
    MakeText("LoseMessage", lose, "Some links were wrong.\nTry the level again.", 50, {760, 200}, {0, 200}, Look::Ink);
    ui.LoseSolvedCorrectText = MakeText("LoseSolvedCorrectText", lose, "0", 60, {300, 90}, {0, 40}, Look::Primary);
    ui.LoseTotalText = MakeText("LoseTotalText", lose, "0", 44, {360, 70}, {0, -50}, Look::Ink);
    ui.BtnLoseNext = MakeButton("BtnLoseNext", lose, "TRY AGAIN", {560, 150}, {0, -200}, Look::Primary, 64);
    ui.BtnLoseSkip = MakeButton("BtnLoseSkip", lose, "SKIP LEVEL", {560, 130}, {0, -370}, Look::Secondary, 54);

    // Pause screen.
    auto& pauseCard = Popup("PauseScreen", canvas, {860, 1460}, "Paused");
    ui.PauseScreen = pauseCard.transform().parent()->gameObject();
    ui.PauseScreenResumeBtn = MakeButton("PauseScreenResumeBtn", pauseCard, "RESUME", {560, 150}, {0, 420}, Look::Good, 64);
    // The number printed on the button is read from the same field the manager's references hold,
    // so it has to be set before this line runs.
    ui.PauseScreenRestartBtn = MakeButton("PauseScreenRestartBtn", pauseCard,
                                          "RESTART  " + std::to_string(ui.PauseScreenRestartBtnValue), {560, 150}, {0, 240},
                                          Look::Secondary, 60);
    ui.PauseScreenHomeBtn = MakeButton("PauseScreenHomeBtn", pauseCard, "HOME", {560, 150}, {0, 60}, Look::Primary, 64);
    AddSoundToggles(pauseCard).transform().SetAnchoredPosition({0, -350});

    // Popups.
    auto& special = Popup("SpecialLevelPopup", canvas, {860, 760}, "Special level!", Look::Accent);
    gm.SpecialLevelPopup = special.transform().parent()->gameObject();
    MakeText("Message", special, "Watch a short video to play this special level.", 48, {740, 180}, {0, 90}, Look::Ink);
    gm.BtnSpecialLevelYes = MakeButton("BtnSpecialLevelYes", special, "WATCH", {520, 150}, {0, -110}, Look::Good, 64);
    gm.BtnSpecialLevelNoThanks = MakeButton("BtnSpecialLevelNoThanks", special, "NO THANKS", {520, 120}, {0, -260}, Look::Bad, 50);

    auto& offline = Popup("NoInternetPopup", canvas, {860, 640}, "No internet");
    gm.NoInternetPopup = offline.transform().parent()->gameObject();
    MakeText("Message", offline, "Check your connection and try again.", 48, {740, 150}, {0, 40}, Look::Ink);
    auto& quit = MakeButton("BtnNoInternetQuit", offline, "QUIT", {480, 150}, {0, -170}, Look::Bad, 64);
    // As with the rating buttons, the manager is looked up on the click, and nothing happens if
    // there is none.
    OnClick(quit, [] {
        if (auto g = GameplayManager::instance) g->OnNoInternetQuitClick();
    });

    // The helps: buttons on the board, their panels over everything of the level.
    BuildPerks(area, canvas, lines, perks, header);

    BuildLevelMapScreen(canvas, gm);
    OnClick(mapButton, [] {
        auto g = GameplayManager::instance;
        // The map is found by name at the click, so the name must match the one
        // BuildLevelMapScreen gives it. If either the map or the manager is missing, the click is
        // ignored and no half-filled map is shown.
        GameObject* map = GameObject::FindAnywhere("LevelMapScreen");
        if (!g || !map) return;
        // The screen is activated first, so the points are live by the time the manager sets their
        // show-case pictures.
        map->SetActive(true);
        g->SetMapLevelShowCaseingObjects();
    });

    auto& settingsScreen = BuildSettingsScreen(canvas);
    // Holds a Ref and tests it on the click, so the handler doesn't depend on the settings screen
    // still being there.
    OnClick(settings, [screen = Ref<GameObject>(settingsScreen)] {
        if (screen) screen->SetActive(true);
    });
    // Last, so it covers everything: Escape or closing the window asks before quitting.
    BuildExitDialog(canvas);

    // Scene bindings that run once the controller has decided what to show.
    auto& bindings = GameObject::Create("SceneBindings");
    bindings.AddComponent<LevelTimerBinding>();
    // Fills in the menu's level line, which was built empty. It does so once, at start, so a level
    // change within the scene isn't reflected here; without level data the line stays empty.
    struct MenuLevelCaption : Component {
        Ref<Text> caption;
        void Start() override {
            if (auto data = GameDataHandler::instance; data && caption) caption->text = "Level " + std::to_string(data->GetCurrentLevel());
        }
    };
    bindings.AddComponent<MenuLevelCaption>().caption = menuLevel;

    // Both areas are switched off after everything has been built and wired, so neither is visible
    // by default. The manager got references to both above and decides which one to show.
    menu.SetActive(false);
    area.SetActive(false);
}

} // namespace game
