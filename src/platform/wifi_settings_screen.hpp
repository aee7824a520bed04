#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace platform {

/// The phone's Wi-Fi settings screen (stand-in), drawn by the engine over the whole game as the
/// phone's settings app looks: a back arrow and the title "Wi-Fi", a "Use Wi-Fi" row with its
/// switch ("WifiSwitch") and, while Wi-Fi is on, the networks in reach with the connected one
/// first. The switch is the stand-in network's reachability. The back key or the arrow
/// ("WifiSettingsBack") closes it and the game comes back; while it is up the game is paused, as
/// it is behind another app's screen.
class WifiSettingsScreen : public engine::Component {
public:
    /// Above the game and its ads, below system dialogs.
    static constexpr int kSortingOrder = 30500;

    /// Opens the screen (pausing the game); an open one stays as it is.
    static void Open();
    /// The screen while it is open, else null.
    static WifiSettingsScreen* Find();

    bool wifiOn() const { return m_on; }
    /// The switch, as a press on it sets it: on makes the network reachable, off unreachable.
    void SetWifiOn(bool on);
    /// Leaves the screen, as the back key does.
    void Back();

    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void Refresh();

    bool m_on = false;
    bool m_closed = false;
    engine::Ref<engine::Image> m_track, m_thumb;
    engine::Ref<engine::Text> m_state;
    engine::Ref<engine::GameObject> m_networks, m_offHint;
};

} // namespace platform
