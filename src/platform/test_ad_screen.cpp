/*
 * Draws and times test ads: one full-screen ad at a time, plus banners kept per network and shape.
 * Showing a full-screen ad freezes game time, lowers the music and records both earlier values.
 * Update then counts real time, reports opening and reward through the ad's callbacks and offers
 * the close button; Close puts the values back before it reports the end. A callback may itself
 * close the ad, so code that runs after one must look at the state afresh.
 */
#include "platform/test_ad_screen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "platform/ad_network_behaviour.hpp"
#include "platform/overlay_widgets.hpp"

namespace platform {
using namespace engine;

TestAdViewer TestAdScreen::viewer = TestAdViewer::None;

namespace {
using overlay::Label;
using overlay::Panel;
using overlay::Rect;
Ref<TestAdScreen> g_screen;

constexpr Color kAdBack = Color::Bytes(28, 30, 36);
constexpr Color kAdPanel = Color::Bytes(66, 133, 244);
constexpr Color kBannerBack = Color::Bytes(250, 250, 250);
constexpr Color kBannerInk = Color::Bytes(32, 33, 36);
constexpr Color kBadge = Color::Bytes(251, 188, 4);

std::string KindName(TestAdKind k) {
    switch (k) {
    case TestAdKind::Interstitial: return "Interstitial";
    case TestAdKind::Rewarded: return "Rewarded video";
    case TestAdKind::AppOpen: return "App open";
    }
    return "";
}
} // namespace

TestAdScreen& TestAdScreen::Get() {
    if (TestAdScreen* s = g_screen.get()) return *s;
    auto& root = Canvas::Create("TestAds", kSortingOrder);
    GameObject::DontDestroyOnLoad(&root);
    auto& s = root.AddComponent<TestAdScreen>();
    g_screen = s;
    return s;
}

TestAdScreen* TestAdScreen::Find() { return g_screen.get(); }

void TestAdScreen::Awake() { g_screen = this; }

// Puts the clock and the music back but runs none of the ad's callbacks: an ad cut off here
// reports no closing.
void TestAdScreen::OnDestroy() {
    // A world that ends under an ad must not leave the next one paused or quiet.
    if (m_showing) {
        Time::timeScale = m_showing->savedTimeScale;
        if (m_showing->savedMusicDb) AudioMixer::Main().SetFloat(AudioMixer::kMusicVolume, *m_showing->savedMusicDb);
    }
    if (g_screen.get() == this) g_screen = nullptr;
}

GameObject& TestAdScreen::BuildFullScreen() {
    if (m_fullScreen) return *m_fullScreen;
    auto& root = GameObject::Create("TestAdFullScreen", gameObject());
    root.transform().Stretch();
    root.AddComponent<Image>().color = kAdBack; // also takes every touch meant for the game below
    Panel("TestAdBadge", root, {300, 90}, {-330, 840}, kBadge, Image::Shape::RoundedRectangle, 20).raycastTarget = false;
    Label("TestAdLabel", root, "Test Ad", 54, {300, 90}, {-330, 840}, kBannerInk);
    auto& panel = Panel("TestAdCreative", root, {900, 900}, {0, 60}, kAdPanel, Image::Shape::RoundedRectangle, 48);
    panel.raycastTarget = false;
    m_title = Label("TestAdNetwork", panel.gameObject(), "", 72, {800, 300}, {0, 200}, Color::white());
    Label("TestAdNote", panel.gameObject(), "Nice job!\nThis is a test ad.", 56, {800, 300}, {0, -150},
          Color::white());
    m_countdown = Label("TestAdCountdown", root, "", 60, {900, 120}, {0, -560}, Color::white());
    auto& close = Rect("TestAdCloseButton", root, {300, 150}, {370, 815});
    auto& face = close.AddComponent<Image>();
    face.shape = Image::Shape::RoundedRectangle;
    face.cornerRadius = 40;
    face.color = Color(1, 1, 1, 0.9f);
    m_closeText = Label("Text", close, "Close", 44, {280, 140}, {0, 0}, kBannerInk);
    close.AddComponent<Button>().onClick.Subscribe([this] { Close(); });
    m_close = close;
    m_fullScreen = root;
    root.SetActive(false);
    return root;
}

// A refused ad (false) is dropped without any callback. An accepted one reports onOpened from a
// later Update or Close, not from here, so the caller has its answer first.
bool TestAdScreen::ShowFullScreen(FullScreen ad) {
    if (m_showing) return false;
    GameObject& root = BuildFullScreen();
    Showing s;
    s.savedTimeScale = Time::timeScale;
    float music = 0;
    if (AudioMixer::Main().GetFloat(AudioMixer::kMusicVolume, music)) {
        s.savedMusicDb = music;
        // The floor keeps a quiet mix in range: with a duck of 20 dB and silence at -80 dB, -70 dB
        // goes to -80, not -90. If GetFloat fails, savedMusicDb stays empty and Close leaves the
        // volume alone.
        AudioMixer::Main().SetFloat(AudioMixer::kMusicVolume, std::max(AudioMixer::kSilentDb, music - kMusicDuckDb));
    }
    Time::timeScale = 0;
    // Must come before ad is moved into the record below.
    if (m_title) m_title->text = ad.network + "\n" + KindName(ad.kind);
    if (m_countdown) m_countdown->text = "";
    s.ad = std::move(ad);
    m_showing = std::move(s);
    // Hidden until Update finds the ad closable; otherwise the button left from the last ad would
    // show at once.
    if (m_close) m_close->SetActive(false);
    root.SetActive(true);
    root.transform().SetAsLastSibling();
    return true;
}

std::optional<TestAdKind> TestAdScreen::ShowingKind() const {
    if (!m_showing) return std::nullopt;
    return m_showing->ad.kind;
}

bool TestAdScreen::CloseAvailable() const {
    if (!m_showing) return false;
    const auto& b = AdsBehaviour::Current();
    const TestAdKind kind = m_showing->ad.kind;
    const double after = kind == TestAdKind::Rewarded  ? b.rewardedCloseSeconds
                         : kind == TestAdKind::AppOpen ? b.appOpenCloseSeconds
                                                       : b.closeButtonSeconds;
    // An earned reward makes the ad closable even before its close time: with a close time of 10 s
    // and a countdown of 5 s, the button comes at 5 s.
    return m_showing->shownFor >= after || m_showing->rewarded;
}

void TestAdScreen::Close() {
    if (!m_showing || !CloseAvailable()) return;
    // The record is moved out and cleared, and time and music are restored, before the callbacks
    // run. onClosed may therefore show the next ad: ShowFullScreen accepts it and saves the game's
    // own time scale, not the 0 of this ad.
    Showing s = std::move(*m_showing);
    m_showing.reset();
    Time::timeScale = s.savedTimeScale;
    if (s.savedMusicDb) AudioMixer::Main().SetFloat(AudioMixer::kMusicVolume, *s.savedMusicDb);
    if (m_fullScreen) m_fullScreen->SetActive(false);
    // An ad closed before its first Update still reports onOpened ahead of onClosed.
    if (!s.opened && s.ad.onOpened) s.ad.onOpened();
    if (s.ad.onClosed) s.ad.onClosed();
}

void TestAdScreen::Update() {
    if (!m_showing) return;
    Showing& s = *m_showing;
    if (!s.opened) {
        s.opened = true;
        if (s.ad.onOpened) s.ad.onOpened();
        // The callback may have closed the ad, which leaves s referring to a cleared record.
        if (!m_showing) return;
    } else {
        // Game time stands still at scale 0, so only unscaled time can move the countdown. The
        // first Update adds nothing; counting starts with the second.
        s.shownFor += Time::unscaledDeltaTime;
    }
    const auto& b = AdsBehaviour::Current();
    if (s.ad.kind == TestAdKind::Rewarded && !s.rewarded) {
        const double left = b.rewardedSeconds - s.shownFor;
        if (left <= 0) {
            s.rewarded = true;
            ++m_rewardsEarned;
            if (m_countdown) m_countdown->text = "Reward earned";
            if (s.ad.onRewarded) s.ad.onRewarded();
            if (!m_showing) return;
        } else if (m_countdown) {
            // Rounded up, so 4.2 s left shows 5 and 0.1 s shows 1; a 0 never appears.
            m_countdown->text = "Reward in " + std::to_string(int(std::ceil(left))) + " s";
        }
    }
    const bool closable = CloseAvailable();
    if (m_close) m_close->SetActive(closable);
    if (!closable) return;
    const bool rewardPending = s.ad.kind == TestAdKind::Rewarded && !s.rewarded;
    // A video closed before its countdown ends pays nothing, and the button says so.
    if (m_closeText) m_closeText->text = rewardPending ? kCloseForfeits : "Close";
    // Skip closes at the first chance, even if that forfeits the reward. Watch waits for the
    // reward and treats the other kinds as Skip does. Close clears the record s refers to, so this
    // stays last.
    if (viewer == TestAdViewer::Skip || (viewer == TestAdViewer::Watch && !rewardPending)) Close();
}

// Network and shape together make the key, so one network can have both shapes up at once. An
// entry whose object is gone is built again and replaced.
GameObject& TestAdScreen::BannerObject(std::string_view network, bool square) {
    std::string key = std::string(network) + (square ? "/mrec" : "/banner");
    if (auto it = m_banners.find(key); it != m_banners.end() && it->second) return *it->second;
    const Vector2 size = square ? kMRecSize : kBannerSize;
    auto& go = Rect(square ? "TestAdMRec" : "TestAdBanner", gameObject(), size, {0, 0});
    go.AddComponent<Image>().color = kBannerBack;
    Panel("TestAdBadge", go, {170, 60}, {-size.x / 2 + 100, size.y / 2 - 40}, kBadge, Image::Shape::RoundedRectangle, 12).raycastTarget = false;
    Label("TestAdLabel", go, "Test Ad", 36, {170, 60}, {-size.x / 2 + 100, size.y / 2 - 40}, kBannerInk);
    Label("TestAdNetwork", go, std::string(network) + (square ? " · Medium rectangle" : " · Banner"), 44,
          {size.x - 300, 80}, {60, 0}, kBannerInk);
    go.SetActive(false);
    m_banners[key] = go;
    return go;
}

void TestAdScreen::SetBanner(std::string_view network, bool square, bool visible, bool top,
                             std::optional<Vector2> topLeft) {
    if (!visible) {
        std::string key = std::string(network) + (square ? "/mrec" : "/banner");
        if (auto it = m_banners.find(key); it != m_banners.end() && it->second) it->second->SetActive(false);
        return;
    }
    GameObject& go = BannerObject(network, square);
    const Vector2 size = go.transform().sizeDelta;
    Vector2 centre;
    // A given topLeft overrides top. On a 1080 by 1920 canvas, a 600 by 500 ad at (100, 200) gets
    // its centre at (100 + 300 - 540, 960 - 200 - 250), that is (-140, 510).
    if (topLeft) // screen pixels from the top-left corner; the canvas's origin is its centre, y up
        centre = {topLeft->x + size.x / 2 - Canvas::kWidth / 2, Canvas::kHeight / 2 - topLeft->y - size.y / 2};
    else
        centre = {0, (top ? 1 : -1) * (Canvas::kHeight / 2 - size.y / 2)};
    go.transform().SetAnchoredPosition(centre);
    go.SetActive(true);
    // Full-screen ads stay above banners.
    if (m_fullScreen) m_fullScreen->transform().SetAsLastSibling();
}

// Reports the banner's own switch only; a full-screen ad covering it makes no difference.
bool TestAdScreen::BannerVisible(std::string_view network, bool square) const {
    std::string key = std::string(network) + (square ? "/mrec" : "/banner");
    auto it = m_banners.find(key);
    return it != m_banners.end() && it->second && it->second->activeSelf();
}

} // namespace platform
