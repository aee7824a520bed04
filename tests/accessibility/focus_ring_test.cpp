#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <tuple>
#include <string>
#include <vector>

#include "colour_metrics.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/ui/focus_ring.hpp"
#include "main_mode_fixture.hpp"
#include "platform/test_ad_screen.hpp"
#include "shell/scene_names.hpp"

namespace {
using accessibility::ColourMetrics;
using engine::FocusNavigator;
using engine::KeyCode;

accessibility::Rgb Pixel(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), s.format, &r, &g, &b, &a);
    return {r / 255.0, g / 255.0, b / 255.0};
}

// The ring seen as a focus indicator is seen: the pixels of its bands that change between the
// frame without focus and the frame with it by a contrast of at least 3:1, which must cover at
// least the area of a 2 px line round the focused button's hit area.
struct RingSeen {
    long changed = 0, needed = 0;
};

RingSeen Measure(const SDL_Surface& before, const SDL_Surface& after, const engine::Rect& hitArea) {
    RingSeen seen;
    seen.needed = long(2 * 2 * (hitArea.width + hitArea.height));
    engine::GameObject* ring = engine::FocusRing::Find();
    if (!ring || !ring->activeInHierarchy()) return seen;
    for (engine::Transform* band : ring->transform().children()) {
        engine::Vector2 c[4];
        band->GetWorldCorners(c);
        // Canvas y runs up, the picture's rows down.
        const int x0 = std::max(0, int(c[0].x)), x1 = std::min(before.w, int(c[2].x));
        const int y0 = std::max(0, int(engine::Canvas::kHeight - c[2].y)), y1 = std::min(before.h, int(engine::Canvas::kHeight - c[0].y));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (ColourMetrics::ContrastRatio(Pixel(before, x, y), Pixel(after, x, y)) >= 3) ++seen.changed;
    }
    return seen;
}

class FocusRingSeen : public scenario::MainModeScene {
protected:
    // Walks one round of Tab over the screen up now, reached by touches so without focus shown,
    // and checks the ring round every stop.
    void EveryStop(const std::string& screen) {
        SCOPED_TRACE(screen);
        ASSERT_FALSE(FocusNavigator::shown());
        auto before = game.Picture();
        ASSERT_TRUE(before);
        game.Key(KeyCode::Tab);
        const std::string first = FocusNavigator::focused() ? FocusNavigator::focused()->Path() : "";
        ASSERT_NE(first, "") << "nothing to focus on";
        for (int i = 0; i < 40; ++i) {
            engine::GameObject* focused = FocusNavigator::focused();
            ASSERT_TRUE(focused);
            engine::Rect area;
            for (const engine::FocusStop& s : FocusNavigator::Stops())
                if (s.object == focused) area = s.rect;
            auto after = game.Picture();
            const RingSeen seen = Measure(*before, *after, area);
            EXPECT_GE(seen.changed, seen.needed) << focused->Path();
            ++checked;
            game.Key(KeyCode::Tab);
            if (FocusNavigator::focused()->Path() == first) break;
        }
    }
    int checked = 0;
};

TEST_F(FocusRingSeen, RoundEveryButtonOfTheMenuItsPopupsAPauseAndATestAd) {
    game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("PrivacyScreen"); }, 8));
    EveryStop("privacy");
    game.Click("BtnPrivacyAccept");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("MainMenuArea"); }, 8));
    game.Seconds(1);
    EveryStop("menu");
    for (auto [open, screen, close] : {std::tuple{"BtnSettings", "SettingsScreen", "BtnSettingsClose"},
                                       std::tuple{"BtnShop", "ShopScreen", "BtnShopClose"}}) {
        game.Click(open);
        game.Seconds(1);
        ASSERT_TRUE(game.IsActive(screen));
        EveryStop(screen);
        game.Click(close);
        game.Seconds(1);
    }
    platform::TestAdScreen::Get().ShowFullScreen({platform::TestAdKind::Interstitial, "AdMob", nullptr, nullptr, nullptr});
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("TestAdCloseButton"); }, 3));
    EveryStop("test ad");
    game.Click("TestAdCloseButton");
    game.Seconds(1);
    StartLevel(5);
    game.Click("PauseBtn");
    game.Seconds(1);
    EveryStop("pause");
    EXPECT_GT(checked, 25) << "every button of those screens";
}

} // namespace
