/*
 * Draws a full-screen Wi-Fi page over the game whose switch turns the simulated network on and
 * off. Open builds the canvas, takes the starting state from Network and pauses the game; the
 * switch goes through SetWifiOn, which changes Network and then updates the widgets through
 * Refresh. Back, from the arrow or the Escape key, destroys the canvas and resumes the game.
 * g_screen keeps it to one screen at a time, and closing the page leaves the network as last
 * switched.
 */
#include "platform/wifi_settings_screen.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/text.hpp"
#include "platform/activity.hpp"
#include "platform/network.hpp"
#include "platform/overlay_widgets.hpp"

namespace platform {
using namespace engine;

namespace {
using overlay::Label;
using overlay::Panel;
using overlay::Rect;
Ref<WifiSettingsScreen> g_screen;

constexpr Color kPage = Color::Bytes(247, 249, 252);
constexpr Color kInk = Color::Bytes(32, 33, 36);
constexpr Color kGrey = Color::Bytes(95, 99, 104);
constexpr Color kAccent = Color::Bytes(26, 115, 232);
constexpr Color kTrackOn = Color::Bytes(26, 115, 232);
constexpr Color kTrackOff = Color::Bytes(189, 193, 198);
constexpr Color kRowBack = Color::Bytes(255, 255, 255);
// The y of the canvas's top edge, as layout positions count from the centre: kTop - 45 is 45 units
// below the top.
constexpr float kTop = Canvas::kHeight / 2;

// The networks a player's phone would see at home; the first is the one it joins.
constexpr const char* kNetworks[] = {"Home-WiFi", "Neighbour_5G", "Cafe Guest"};
// Paired by index with kNetworks; the loop in Build runs to a fixed 3, so both lists need at least
// three entries.
constexpr const char* kNetworkNotes[] = {"Connected", "Saved", "Open"};

// The back arrow of the app bar, drawn from a shaft and two strokes so no font has to have it.
void BackArrow(GameObject& button) {
    Panel("Shaft", button, {56, 8}, {0, 0}, kInk, Image::Shape::RoundedRectangle, 4).raycastTarget = false;
    // Each stroke is 40 long, so at 45 degrees it reaches about 14 units from its centre each way.
    // Centred at x -14 and y 14 or -14, both end near (-28, 0), the left end of the 56-wide shaft,
    // and form the arrow's tip.
    for (float angle : {45.0f, -45.0f}) {
        auto& stroke = Panel("Stroke", button, {40, 8}, {-14, angle > 0 ? 14.0f : -14.0f}, kInk,
                             Image::Shape::RoundedRectangle, 4);
        stroke.raycastTarget = false;
        stroke.transform().SetLocalRotation(angle);
    }
}
} // namespace

void WifiSettingsScreen::Open() {
    if (g_screen) return;
    auto& root = Canvas::Create("WifiSettings", kSortingOrder);
    GameObject::DontDestroyOnLoad(&root);
    auto& screen = root.AddComponent<WifiSettingsScreen>();
    // Must come before Refresh, so the switch first shows the real reachability; Build itself does
    // not look at m_on.
    screen.m_on = Network::IsReachable();
    screen.Build();
    screen.Refresh();
    // Another app's screen covers the game's.
    Activity::OnPause();
    Log::Info(std::string("Wi-Fi settings opened (Wi-Fi ") + (screen.m_on ? "on" : "off") + ")");
}

WifiSettingsScreen* WifiSettingsScreen::Find() { return g_screen.get(); }

void WifiSettingsScreen::Awake() {
    g_screen = this;
    // The back key belongs to this screen while it is up, never to the game below it.
    World::Get().onFrameStart.Subscribe(*this, [this] {
        if (Input::ConsumeKeyDown(KeyCode::Escape)) Back();
    });
}

void WifiSettingsScreen::OnDestroy() {
    // Only the screen g_screen points to may clear it, so a late destroy can't drop a newer
    // screen.
    if (g_screen.get() == this) g_screen = nullptr;
}

void WifiSettingsScreen::Build() {
    GameObject& root = gameObject();
    auto& page = Rect("WifiSettingsPage", root, {0, 0}, {0, 0});
    page.transform().Stretch();
    page.AddComponent<Image>().color = kPage; // the game below takes no touch

    Label("WifiStatusBarClock", page, "12:00", 40, {300, 70}, {-360, kTop - 45}, kInk, FontStyle::Bold,
          TextAnchor::MiddleLeft);

    auto& back = Rect("WifiSettingsBack", page, {132, 132}, {-460, kTop - 170});
    auto& backFace = back.AddComponent<Image>();
    backFace.shape = Image::Shape::Circle;
    backFace.color = Color(0, 0, 0, 0);
    auto& backButton = back.AddComponent<Button>();
    backButton.pressedColor = Color::Bytes(220, 220, 220);
    backButton.onClick.Subscribe(*this, [this] { Back(); });
    BackArrow(back);

    Label("WifiSettingsTitle", page, "Wi-Fi", 96, {960, 150}, {0, kTop - 360}, kInk, FontStyle::Regular,
          TextAnchor::MiddleLeft);

    auto& row =
        Panel("UseWifiRow", page, {1000, 190}, {0, kTop - 560}, Color(0, 0, 0, 0), Image::Shape::RoundedRectangle, 95)
            .gameObject();
    Label("UseWifiLabel", row, "Use Wi-Fi", 54, {600, 120}, {-150, 0}, kInk, FontStyle::Bold, TextAnchor::MiddleLeft);
    // The touch area is taller than the switch drawn in it.
    auto& toggle = Rect("WifiSwitch", row, {160, 132}, {360, 0});
    toggle.AddComponent<Image>().color = Color(0, 0, 0, 0);
    auto& track = Panel("WifiSwitchTrack", toggle, {160, 90}, {0, 0}, kTrackOff, Image::Shape::RoundedRectangle, 45);
    track.raycastTarget = false;
    m_track = track;
    auto& thumb = Panel("WifiSwitchThumb", toggle, {66, 66}, {0, 0}, Color::white(), Image::Shape::Circle);
    thumb.raycastTarget = false;
    m_thumb = thumb;
    auto& press = toggle.AddComponent<Button>();
    press.pressedScale = 1;
    press.onClick.Subscribe(*this, [this] { SetWifiOn(!m_on); });
    m_state =
        Label("WifiState", row, "", 38, {600, 60}, {-150, -60}, kGrey, FontStyle::Regular, TextAnchor::MiddleLeft);
    row.GetComponent<Image>()->color = Color::Bytes(232, 240, 254);
    m_state->gameObject().SetActive(false);

    auto& networks = Rect("WifiNetworks", page, {1000, 800}, {0, kTop - 1110});
    Label("WifiNetworksHeading", networks, "Available networks", 40, {920, 80}, {0, 340}, kAccent, FontStyle::Bold,
          TextAnchor::MiddleLeft);
    float y = 220;
    for (int i = 0; i < 3; ++i) {
        auto& item = Panel("WifiNetwork", networks, {1000, 170}, {0, y}, kRowBack, Image::Shape::RoundedRectangle, 30)
                         .gameObject();
        Label("WifiNetworkName", item, kNetworks[i], 48, {760, 70}, {30, 28}, kInk, FontStyle::Bold,
              TextAnchor::MiddleLeft);
        Label("WifiNetworkNote", item, kNetworkNotes[i], 38, {760, 60}, {30, -36}, i == 0 ? kAccent : kGrey,
              FontStyle::Regular, TextAnchor::MiddleLeft);
        // Signal: three bars, weaker further down the list.
        for (int bar = 0; bar < 3; ++bar) {
            // Heights are 24, 42 and 60; adding half the height to -30 puts every bar's foot on
            // the same line.
            const float h = 24.0f + 18.0f * float(bar);
            // Row 0 has three dark bars, row 1 two and row 2 one; the rest are grey.
            Panel("WifiSignalBar", item, {18, h}, {-440 + 28.0f * float(bar), -30 + h / 2},
                  bar < 3 - i ? kInk : kTrackOff, Image::Shape::RoundedRectangle, 4)
                .raycastTarget = false;
        }
        y -= 190;
    }
    m_networks = networks;
    // Takes up part of the same space as the network list, so Refresh must show just one of the
    // two.
    m_offHint = Label("WifiOffHint", page, "To see available networks, turn Wi-Fi on.", 44, {920, 200}, {0, kTop - 800},
                      kGrey, FontStyle::Regular, TextAnchor::UpperLeft)
                    .gameObject();
}

void WifiSettingsScreen::Refresh() {
    if (m_track) m_track->color = m_on ? kTrackOn : kTrackOff;
    // The thumb is 66 wide and the track 160: at 36 from the centre its edge is at 69 of 80,
    // leaving 11 units, close to the 12 above and below it.
    if (m_thumb) m_thumb->transform().SetAnchoredPosition({m_on ? 36.0f : -36.0f, 0});
    if (m_networks) m_networks->SetActive(m_on);
    if (m_offHint) m_offHint->SetActive(!m_on);
}

// Ignored once Back has run, so a late press can't change the network from a closed screen.
void WifiSettingsScreen::SetWifiOn(bool on) {
    if (m_closed) return;
    m_on = on;
    Network::SetOffline(!on);
    Log::Info(std::string("Wi-Fi switched ") +
              (on ? "on: the network is reachable" : "off: the network is unreachable"));
    Refresh();
}

// m_closed lets only the first call through, so the OnPause from Open is matched by one OnResume.
// OnDestroy does not resume the game, so the screen must be closed through here.
void WifiSettingsScreen::Back() {
    if (m_closed) return;
    m_closed = true;
    Log::Info("Wi-Fi settings closed");
    GameObject::Destroy(&gameObject());
    Activity::OnResume();
}

} // namespace platform
