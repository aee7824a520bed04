#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace platform {

/// What the viewer of a test ad does in a run without a person at the screen: watch a rewarded
/// video to the end and close every ad as soon as it can be closed, close every ad as soon as it
/// can be closed (a rewarded video then pays nothing), or nothing (a test or script presses the
/// buttons itself).
enum class TestAdViewer { None, Watch, Skip };

enum class TestAdKind { Interstitial, Rewarded, AppOpen };

/// The test ads of the stand-in networks, drawn above the whole game as a real SDK's test ads
/// look: full-screen ads with a close button ("TestAdCloseButton") after a short delay, a rewarded
/// video with a visible countdown ("TestAdCountdown"), banners ("TestAdBanner") and medium
/// rectangles ("TestAdMRec") at the top or bottom; each says "Test Ad" and the network's name.
/// While a full-screen ad is up the game is paused (time scale 0) and its music ducked. It lives
/// on its own root object, which survives scene loads.
class TestAdScreen : public engine::Component {
public:
    struct FullScreen {
        TestAdKind kind = TestAdKind::Interstitial;
        std::string network;              ///< "AdMob", "AppLovin MAX"
        std::function<void()> onOpened;   ///< the ad is on screen (next frame)
        std::function<void()> onRewarded; ///< a rewarded video's countdown ran out
        std::function<void()> onClosed;   ///< the viewer closed it
    };

    static TestAdViewer viewer;
    /// Music is ducked by this many decibels under a full-screen ad.
    static constexpr float kMusicDuckDb = 20;
    /// Sorting order of the ads' canvas: above every game canvas.
    static constexpr int kSortingOrder = 30000;
    /// Size of a banner and of a medium rectangle, layout units; a banner spans the screen's width.
    static constexpr engine::Vector2 kBannerSize{1080, 170};
    /// The close button's caption while a rewarded video's reward is still to come.
    static constexpr const char* kCloseForfeits = "Close\n(no reward)";
    static constexpr engine::Vector2 kMRecSize{840, 700};

    /// The screen, created on first use.
    static TestAdScreen& Get();
    /// The screen when it exists, else null.
    static TestAdScreen* Find();

    /// Puts a full-screen ad up; false (nothing shown) while another one is up.
    bool ShowFullScreen(FullScreen ad);
    bool FullScreenShowing() const { return m_showing.has_value(); }
    /// Rewarded videos that ran to their end in this run.
    int rewardsEarned() const { return m_rewardsEarned; }
    std::optional<TestAdKind> ShowingKind() const;
    /// The close button, as a press on it does.
    void Close();

    /// Shows or hides one network's banner (`square` for the medium rectangle). `topLeft`, when
    /// given, places it by its top-left corner in screen pixels from the top-left of the screen;
    /// otherwise it is centred at the top or the bottom.
    void SetBanner(std::string_view network, bool square, bool visible, bool top,
                   std::optional<engine::Vector2> topLeft = std::nullopt);
    bool BannerVisible(std::string_view network, bool square) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Showing {
        FullScreen ad;
        double shownFor = 0;
        bool opened = false;
        bool rewarded = false;
        float savedTimeScale = 1;
        std::optional<float> savedMusicDb;
    };
    engine::GameObject& BuildFullScreen();
    engine::GameObject& BannerObject(std::string_view network, bool square);
    bool CloseAvailable() const;

    std::optional<Showing> m_showing;
    int m_rewardsEarned = 0;
    engine::Ref<engine::GameObject> m_fullScreen;
    engine::Ref<engine::Text> m_title, m_countdown, m_closeText;
    engine::Ref<engine::GameObject> m_close;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> m_banners;
};

} // namespace platform
