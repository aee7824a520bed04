/*
 * Builds the splash scene's object tree in one pass: the camera, a canvas with faint decoration,
 * the logo, title and loading bar inside the safe area, then the GameStater with the hidden
 * privacy popup. Two small components animate it: one bobs the logo's emojis, the other moves a
 * round cap along with the loading fill. The loading script and that cap share one fill image, so
 * progress written to its fillAmount moves the cap too. The GameStater has to exist before the
 * privacy popup, because the popup's buttons call back into it.
 */
#include "scenes/splash_scene.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "mediation/loading_script.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "scenes/app_objects.hpp"
#include "scenes/exit_dialog.hpp"
#include "scenes/ui_factory.hpp"
#include "shell/audio_on_click.hpp"
#include "shell/game_stater.hpp"
#include "shell/privacy_notice.hpp"
#include "shell/safe_area_script.hpp"

namespace game {
using namespace engine;

namespace {

/// Keeps the round end of the loading bar at the bar's leading edge, so the plain fill reads as
/// one rounded bar at every length.
class BarCap : public Component {
public:
    Ref<Image> fill;
    float left = 0, width = 0; ///< layout units: where the fill starts and its full length
    void LateUpdate() override {
        // The leading edge is left + width × fillAmount. With the splash's values, -298 and 596, a
        // half-full bar puts the cap at 0 and a full one at 298. While `fill` is empty the cap
        // stays where it was placed.
        if (fill) transform().SetAnchoredPosition({left + width * fill->fillAmount, 0});
    }
};

/// The title emojis bob gently so the splash feels alive while it waits.
class Bobbing : public Component {
public:
    float amplitude = 14;   ///< layout units
    float speed = 2.2f;     ///< radians per second
    float phase = 0;
    Vector2 home{};
    // The resting place is read once, here, so the object must be in position before Start. A
    // later move from outside is overwritten by the next Update, which works from `home`.
    void Start() override { home = transform().anchoredPosition(); }
    void Update() override {
        // Computed from `home` each time rather than added to the current position, so no drift
        // builds up. At 2.2 radians per second one bob takes about 2.9 seconds, and unscaled time
        // keeps it going when the game's time scale is zero.
        transform().SetAnchoredPosition(home + Vector2{0, amplitude * std::sin(Time::unscaledTime * speed + phase)});
    }
};

// Adds one background circle that lets touches through to whatever lies behind it.
void Decoration(GameObject& parent, const std::string& name, Vector2 size, Vector2 pos, Color c) {
    auto& blob = MakePanel(name, parent, size, pos, c, size.y / 2);
    blob.shape = Image::Shape::Circle;
    blob.raycastTarget = false;
}

// Builds the popup with its click handlers already subscribed and leaves it inactive, so showing
// it takes no more than SetActive(true). The caller keeps the returned root; `stater` receives
// both button clicks.
GameObject& BuildPrivacyScreen(GameObject& canvas, GameStater& stater) {
    auto& root = GameObject::Create("PrivacyScreen", canvas);
    root.transform().Stretch();
    MakeBackdrop("Backdrop", root);
    auto& card = MakePanel("Card", root, {940, 1360}, {0, 0}, Look::Card, 56).gameObject();
    MakeEmoji("PrivacyIcon", card, "🔒", {150, 150}, {0, 530});
    MakeText("Title", card, "Your privacy", 84, {860, 120}, {0, 400}, Look::Ink);
    auto& body = MakeText("PolicyText", card, PrivacyNoticeText(), 42, {820, 600}, {0, 40}, Look::Ink);
    body.fontStyle = FontStyle::Regular;
    body.lineSpacing = 1.15f;

    // Drawn 110 high but touchable over 132, so its hit area ends at -370 - 66 = -436. The accept
    // button starts at -540 + 85 = -455, which leaves 19 units between the two; moving either
    // closer can make the touch areas overlap.
    auto& link = MakeButton("BtnPrivacyPolicy", card, "Read the Privacy Policy", {640, 110}, {0, -370},
                            Look::Secondary, 44);
    link.gameObject().AddComponent<Audio_OnClick>().ClickSoundTypeIs = ClickType::BackBtn;
    auto& accept = MakeButton("BtnPrivacyAccept", card, "ACCEPT & PLAY", {640, 170}, {0, -540}, Look::Good, 66);
    accept.gameObject().AddComponent<Audio_OnClick>().ClickSoundTypeIs = ClickType::PlayBtn;

    // The handlers hold a Ref and test it on each click instead of capturing the plain `stater`
    // reference, so a click with no GameStater behind it does nothing.
    Ref<GameStater> s(stater);
    accept.onClick.Subscribe([s] {
        if (s) s->OnPrivacyAcceptClick();
    });
    link.onClick.Subscribe([s] {
        if (s) s->OnPrivacyPolicyClick();
    });
    root.SetActive(false);
    return root;
}

} // namespace

void BuildSplashScene() {
    // The splash shows nothing of the catalogues; its first frame goes out before they are read.
    EnsureAppObjects(Catalogues::AfterFirstFrame);

    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().backgroundColor = Look::Background;

    auto& canvas = Canvas::Create("Canvas");
    auto& decor = GameObject::Create("Decoration", canvas);
    decor.transform().Stretch();
    // The palette colours are rebuilt channel by channel to give each blob its own low alpha, from
    // 0.12 to 0.16, which keeps them faint behind the text.
    Decoration(decor, "BlobTopLeft", {620, 620}, {-470, 860}, Color(Look::Primary.r, Look::Primary.g, Look::Primary.b, 0.14f));
    Decoration(decor, "BlobTopRight", {360, 360}, {470, 700}, Color(Look::Secondary.r, Look::Secondary.g, Look::Secondary.b, 0.16f));
    Decoration(decor, "BlobBottomRight", {700, 700}, {500, -860}, Color(Look::Accent.r, Look::Accent.g, Look::Accent.b, 0.12f));
    Decoration(decor, "BlobBottomLeft", {300, 300}, {-440, -640}, Color(Look::Good.r, Look::Good.g, Look::Good.b, 0.14f));

    // The logo, title, tagline and loading bar hang under this object, while the decoration and
    // the privacy popup sit directly on the canvas and stretch over all of it.
    auto& safe = GameObject::Create("SafeArea", canvas);
    safe.transform().Stretch();
    safe.AddComponent<SafeAreaScript>();

    auto& logo = MakePanel("LogoCard", safe, {760, 420}, {0, 380}, Look::Card, 80);
    logo.raycastTarget = false;
    auto& linkBar = MakePanel("LogoLink", logo.gameObject(), {170, 26}, {0, 0}, Look::Primary, 13);
    linkBar.raycastTarget = false;
    // The bar is 170 wide, so its ends lie at ±85, where the dots are centred. Each dot reaches
    // out to 85 + 27 = 112, just past the emoji rectangle's inner edge at 225 - 115 = 110, so the
    // link meets both pictures.
    for (int side : {-1, 1}) {
        auto& dot = MakePanel(side < 0 ? "LogoLinkStart" : "LogoLinkEnd", logo.gameObject(), {54, 54},
                              {85.0f * float(side), 0}, Look::Primary, 27);
        dot.shape = Image::Shape::Circle;
        dot.raycastTarget = false;
    }
    auto& left = MakeEmoji("LogoEmojiLeft", logo.gameObject(), "🐶", {230, 230}, {-225, 0});
    left.gameObject().AddComponent<Bobbing>();
    auto& right = MakeEmoji("LogoEmojiRight", logo.gameObject(), "🦴", {230, 230}, {225, 0});
    // 1.6 radians is about a quarter of a cycle, so this emoji is near its top while the left one
    // passes its middle, and the two don't move in step.
    right.gameObject().AddComponent<Bobbing>().phase = 1.6f;

    MakeText("Title", safe, "Linkmoji", 170, {1000, 200}, {0, 20}, Look::Primary);
    auto& tagline = MakeText("Tagline", safe, "Link the emoji that belong together", 50, {960, 80}, {0, -120}, Look::Ink);
    tagline.fontStyle = FontStyle::Regular;

    // The loading bar: a soft track, a fill with round ends, and the rotating text under it.
    constexpr float kBarWidth = 640, kBarHeight = 44, kFillInset = 8;
    // The fill is 44 - 16 = 28 high. Its length, 640 - 16 - 28 = 596, leaves out one cap width,
    // because each cap is centred on an end of the fill and sticks out by 14. At full length the
    // cap ends at 298 + 14 = 312, exactly the inset of 8 from the track's edge at 320.
    constexpr float kFillHeight = kBarHeight - 2 * kFillInset, kFillLength = kBarWidth - 2 * kFillInset - kFillHeight;
    auto& loading = MakeRect("Loading", safe, {kBarWidth, 180}, {0, -640});
    auto& track = MakePanel("LoadingBar", loading, {kBarWidth, kBarHeight}, {0, 30},
                            Color(Look::Primary.r, Look::Primary.g, Look::Primary.b, 0.16f), kBarHeight / 2);
    track.raycastTarget = false;
    // Square-ended on purpose: the image is cut off horizontally by fillAmount, so the rounding
    // has to come from the separate caps.
    auto& fill = MakePanel("LoadingFill", track.gameObject(), {kFillLength, kFillHeight}, {0, 0}, Look::Primary, 0);
    fill.shape = Image::Shape::Rectangle;
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    // Round ends: one where the fill starts, one that keeps to its leading edge.
    auto roundEnd = [&](const char* name) -> GameObject& {
        // Both caps begin at the left end of the fill, so an empty bar shows them as a single dot.
        auto& cap = MakePanel(name, track.gameObject(), {kFillHeight, kFillHeight}, {-kFillLength / 2, 0},
                              Look::Primary, kFillHeight / 2);
        cap.shape = Image::Shape::Circle;
        cap.raycastTarget = false;
        return cap.gameObject();
    };
    roundEnd("LoadingFillStart");
    // Only this cap gets the component; the start cap stays put. `left` and `width` must match the
    // fill's own geometry, or the cap parts from the edge.
    auto& follow = roundEnd("LoadingFillEnd").AddComponent<BarCap>();
    follow.fill = fill;
    follow.left = -kFillLength / 2;
    follow.width = kFillLength;
    auto& caption = MakeText("LoadingText", loading, "Getting Things Ready...", 44, {900, 70}, {0, -40},
                             Color::Bytes(73, 80, 87));
    caption.fontStyle = FontStyle::Regular;
    // Gets the same image that the moving cap reads, so the script needs no knowledge of the cap.
    auto& bar = loading.AddComponent<TorvexMediation::LoadingScript>();
    bar.LoadingText = caption;
    bar.LoadingFillImage = fill;
    bar.IsUsingLoading = true;

    auto& staterObj = GameObject::Create("GameStater");
    auto& stater = staterObj.AddComponent<GameStater>();
    // The link runs both ways: the buttons hold the stater, and the stater holds the popup it can
    // show.
    stater.PrivacyScreen = BuildPrivacyScreen(canvas, stater);
    // Captures nothing and writes a static flag, so the choice doesn't depend on any object of
    // this scene.
    stater.StartsInLevel = [](bool inLevel) { GameplayManager::ShouldStartGameplay = inLevel; };

    BuildExitDialog(canvas);
}

} // namespace game
