#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/particle_burst.hpp"
#include "engine/core/motion_preference.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/graphic.hpp"
#include "platform/haptics.hpp"
#include "rewards/coin_anim_costum.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "connect_scene_fixture.hpp"
#include "main_mode_fixture.hpp"
#include "mediation/custom_ads_script.hpp"
#include "shell/motion_settings.hpp"

namespace {
using engine::PlayerPrefs;

class ReducedMotion : public scenario::MainModeScene {
protected:
    void TearDown() override {
        engine::MotionPreference::Forget();
        game::MotionSettings::SetReduced(false);
        MainModeScene::TearDown();
    }
    void OpenSettings() {
        engine::World::Reset();
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(kGameArea);
        game.Seconds(1);
        ASSERT_TRUE(game.IsActive("BtnSettings"));
        game.Click("BtnSettings");
        game.Seconds(1);
        ASSERT_TRUE(game.IsActive("SettingsScreen"));
    }
    int BurstPieces() {
        auto& go = engine::GameObject::Create("Burst");
        auto& burst = go.AddComponent<engine::ParticleBurst>();
        burst.count = 80;
        burst.playOnEnable = false;
        burst.Play();
        return int(burst.particles().size());
    }
};

// Off unless the player turns it on; the switch is stored as the other switches are, kept
// across a launch, and a burst throws fewer pieces while it is on.
TEST_F(ReducedMotion, IsOffByDefaultStoredBySettingsAndThinsTheConfetti) {
    OpenSettings();
    EXPECT_FALSE(game::MotionSettings::Reduced());
    EXPECT_TRUE(game.IsActive("MotionBtnOn")) << "the switch shows off";
    EXPECT_EQ(BurstPieces(), 80);

    game.Click("MotionBtnOn");
    game.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(game::MotionSettings::kKey, -1), 1);
    EXPECT_TRUE(game.IsActive("MotionBtnOff"));
    EXPECT_EQ(BurstPieces(), 20);

    OpenSettings();
    EXPECT_TRUE(game.IsActive("MotionBtnOff")) << "kept across a launch";
    game.Click("MotionBtnOff");
    game.Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(game::MotionSettings::kKey, -1), 0);
    EXPECT_EQ(BurstPieces(), 80);
}

// Until the player chooses, the desktop's or browser's wish counts; the player's choice then wins.
TEST_F(ReducedMotion, FollowsThePlatformUntilThePlayerChooses) {
    engine::MotionPreference::Set(true);
    OpenSettings();
    EXPECT_TRUE(game::MotionSettings::Reduced());
    EXPECT_TRUE(game.IsActive("MotionBtnOff")) << "the switch shows the platform's wish";
    EXPECT_EQ(BurstPieces(), 20);
    game.Click("MotionBtnOff");
    game.Frames(2);
    EXPECT_FALSE(game::MotionSettings::Reduced()) << "the player's choice wins";
    EXPECT_EQ(BurstPieces(), 80);
    OpenSettings();
    EXPECT_TRUE(game.IsActive("MotionBtnOn")) << "kept across a launch, whatever the platform says";
}

/// One shop coin burst, frame by frame: when each coin sound starts and each cash haptic plays,
/// how many coins show, and how far any coin gets from the burst.
struct CoinRun {
    std::vector<int> sounds, haptics, shown;
    float farthest = 0;
    float lastAlpha = 1;
};

class ReducedCoinFly : public ReducedMotion {
protected:
    CoinRun Burst() {
        OpenSettings();
        game.Click("BtnSettingsClose");
        game.Frames(1);
        game.Click("BtnShop");
        game.Frames(1);
        game.Click("BtnCoinPanal");
        game.Frames(1);
        auto& burst = *game.Object("CoinPack01Burst").GetComponent<game::CoinAnimCostum>();
        engine::Random::InitState(7);
        const int haptics0 = platform::Haptics::PlayedCount(platform::HapticPattern::HeavyImpact);
        // The pack is paid by a video watched to the end; its grant plays the burst.
        game.Click("CoinPack01Buy");
        TorvexMediation::CustomAdsScript::Instance->RewardFunction("admob");
        const engine::Vector3 centre = burst.transform().position();
        CoinRun run;
        for (int f = 0; f < 120; ++f) {
            game.Frames(1);
            int shown = 0;
            for (auto* coin : burst.transform().children()) {
                if (!coin->gameObject().activeSelf()) continue;
                ++shown;
                run.farthest = std::max(run.farthest, engine::Vector3::Distance(coin->position(), centre));
                run.lastAlpha = coin->gameObject().GetComponent<engine::Graphic>()->color.a;
            }
            run.sounds.push_back(burst.soundsStarted());
            run.haptics.push_back(platform::Haptics::PlayedCount(platform::HapticPattern::HeavyImpact) - haptics0);
            run.shown.push_back(shown);
        }
        return run;
    }
};

// With less motion the coins spray a shorter way and fade where they are instead of flying to
// the counter, yet every coin arrives, clicks and buzzes on the very frame it would have.
TEST_F(ReducedCoinFly, CoinsFadeInPlaceWithTheirSoundsAndHapticsOnTime) {
    const CoinRun full = Burst();
    game::MotionSettings::SetReduced(true);
    const CoinRun reduced = Burst();
    ASSERT_GT(full.sounds.back(), 0);
    ASSERT_GT(full.haptics.back(), 0);
    EXPECT_EQ(reduced.sounds, full.sounds) << "coin sounds at the same frames";
    EXPECT_EQ(reduced.haptics, full.haptics) << "cash haptics at the same frames";
    EXPECT_EQ(reduced.shown, full.shown) << "each coin arrives when it would have";
    EXPECT_LT(reduced.farthest, full.farthest / 3) << "the coins do not cross the screen";
    EXPECT_LT(reduced.lastAlpha, 0.5f) << "a coin fades as it arrives";
}

/// Frames from now until `object` shows (-1: not within `limit`).
int FramesUntil(testing_support::TestGame& game, const std::string& object, int limit = 600) {
    for (int f = 0; f < limit; ++f) {
        if (game.IsActive(object)) return f;
        game.Frames(1);
    }
    return -1;
}

// Less motion thins the win's confetti, not its timing: the win screen opens on the same frame.
TEST_F(ReducedMotion, TheWinScreenOpensOnTheSameFrame) {
    int opened[2];
    for (int reduced = 0; reduced < 2; ++reduced) {
        game::MotionSettings::SetReduced(reduced == 1);
        StartLevel(5);
        WinBoard();
        opened[reduced] = FramesUntil(game, "WinScreen");
    }
    EXPECT_GE(opened[0], 0);
    EXPECT_EQ(opened[1], opened[0]);
}

// The hint's hand travels between the pair with full motion; with less it taps on the left emoji,
// and the hint's line still joins the pair.
TEST_F(ReducedMotion, TheHintHandStaysOnTheLeftEmoji) {
    float farthest[2] = {0, 0};
    for (int reduced = 0; reduced < 2; ++reduced) {
        game::MotionSettings::SetReduced(reduced == 1);
        StartLevel(7);
        game.Click("HintBtn");
        ASSERT_TRUE(Perks().IsHintActive);
        const engine::Vector3 left = Perks().EmojiButtonLeftPos;
        for (int f = 0; f < 120; ++f) {
            game.Frames(1);
            farthest[reduced] =
                std::max(farthest[reduced], engine::Vector3::Distance(Perks().HandObject->transform().position(), left));
        }
        EXPECT_TRUE(Perks().HintLineRenderer->enabled());
    }
    const float pair = engine::Vector3::Distance(Perks().EmojiButtonLeftPos, Perks().EmojiButtonRightPos);
    EXPECT_GT(farthest[0], pair * 0.9f) << "with full motion the hand reaches the partner";
    EXPECT_LT(farthest[1], pair * 0.1f) << "with less motion it stays on the left emoji";
}

class ReducedMotionConnect : public scenario::ConnectScene {
protected:
    void TearDown() override {
        game::MotionSettings::SetReduced(false);
        ConnectScene::TearDown();
    }
};

// The victory wave still decides when the connect win screen opens.
TEST_F(ReducedMotionConnect, TheVictoryWaveOpensTheWinScreenOnTheSameFrame) {
    int opened[2];
    for (int reduced = 0; reduced < 2; ++reduced) {
        game::MotionSettings::SetReduced(reduced == 1);
        Start(1);
        SolveByDrags();
        opened[reduced] = FramesUntil(game, "WinScreen");
    }
    EXPECT_GT(opened[0], 0) << "the wave plays first";
    EXPECT_EQ(opened[1], opened[0]);
}

// The first level's guiding finger glides along the way with full motion; with less it stands on
// one cell after another, on the beat of the glide.
TEST_F(ReducedMotionConnect, TheGuideFingerStepsFromCellToCell) {
    std::size_t places[2] = {0, 0};
    for (int reduced = 0; reduced < 2; ++reduced) {
        game::MotionSettings::SetReduced(reduced == 1);
        Start(std::nullopt);
        ASSERT_TRUE(game.IsActive("GuideFinger"));
        auto& finger = game.Object("GuideFinger").transform();
        std::vector<engine::Vector2> seen;
        for (int f = 0; f < 180; ++f) {
            game.Frames(1);
            const engine::Vector2 p = finger.anchoredPosition();
            if (std::none_of(seen.begin(), seen.end(), [&](engine::Vector2 q) { return (p - q).magnitude() < 0.5f; }))
                seen.push_back(p);
        }
        places[reduced] = seen.size();
    }
    EXPECT_GT(places[0], 20u) << "a glide passes through many places";
    EXPECT_GE(places[1], 2u) << "the finger still shows the way";
    EXPECT_LE(places[1], 8u) << "only the cells of the way";
}

} // namespace
