#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hit_areas.hpp"
#include "app/scene_dump.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/null/null_audio_backend.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/ui/focus_ring.hpp"
#include "challenge_fixture.hpp"
#include "main_mode_fixture.hpp"
#include "platform/alert_dialog.hpp"
#include "platform/network.hpp"
#include "platform/services_settings.hpp"
#include "platform/test_ad_screen.hpp"
#include "support/ads_test.hpp"
#include "shell/game_stater.hpp"
#include "shell/scene_names.hpp"

namespace {
using engine::FocusNavigator;
using engine::KeyCode;

// A keyboard player, who never touches the pointer: Tab to a button, Enter or Space to press it,
// the arrows to its neighbours, Escape to go back.
struct KeyPlayer {
    testing_support::TestGame& game;

    static std::string Focused() {
        engine::GameObject* f = FocusNavigator::focused();
        return f ? f->name : "";
    }
    // Whether the focus is on `name` or on a button inside it (a switch's on and off faces).
    static bool FocusIn(const std::string& name) {
        engine::GameObject* f = FocusNavigator::focused();
        for (engine::Transform* t = f ? &f->transform() : nullptr; t; t = t->parent())
            if (t->gameObject().name == name) return true;
        return false;
    }
    // Presses `key` until `name` has the focus, as a player steps through the screen; false when
    // 40 presses pass without it.
    bool MoveTo(const std::string& name, KeyCode key = KeyCode::Tab) {
        for (int i = 0; i < 40; ++i) {
            if (FocusNavigator::shown() && FocusIn(name)) return true;
            game.Key(key);
        }
        return false;
    }
    void Press(const std::string& name, KeyCode key = KeyCode::Return) {
        ASSERT_TRUE(MoveTo(name)) << name << " is never reached by Tab; the focus went round on " << testing::PrintToString(Round());
        game.Key(key);
        game.Frames(2);
    }
    // The paths of the stops one round of Tab goes through, from the focused one.
    std::vector<std::string> Round() {
        std::vector<std::string> seen;
        const std::string first = FocusNavigator::focused() ? FocusNavigator::focused()->Path() : "";
        for (int i = 0; i < 40; ++i) {
            game.Key(KeyCode::Tab);
            engine::GameObject* f = FocusNavigator::focused();
            if (!f || f->Path() == first) break;
            seen.push_back(f->Path());
        }
        return seen;
    }
    void ExpectRoundUnder(const std::string& layer) {
        for (const std::string& path : Round()) EXPECT_NE(path.find(layer), std::string::npos) << path << " lies outside " << layer;
    }
};

class KeyboardPlay : public scenario::MainModeScene {
protected:
    void TearDown() override {
        MainModeScene::TearDown();
        platform::Network::ClearOverride();
        platform::ServicesSettings::UseDefaultFile();
    }
    KeyPlayer keys{game};
    static std::string Focused() { return KeyPlayer::Focused(); }
    static bool FocusIn(const std::string& name) { return KeyPlayer::FocusIn(name); }
    bool TabTo(const std::string& name) { return keys.MoveTo(name); }
    void Press(const std::string& name, KeyCode key = KeyCode::Return) { keys.Press(name, key); }
    void ExpectRoundUnder(const std::string& layer) { keys.ExpectRoundUnder(layer); }
    void Menu() {
        engine::World::Reset();
        engine::PlayerPrefs::SetInt("IniSystemsValues", 1);
        game.LoadScene(kGameArea);
        game.Frames(2);
        ASSERT_TRUE(game.IsActive("MainMenuArea"));
    }
};

TEST_F(KeyboardPlay, AFirstLaunchAcceptsThePrivacyScreenAndPlaysTheFirstLevel) {
    game.LoadScene(game::BuildIndex(game::SceneNames::Splash));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("PrivacyScreen"); }, 8));
    EXPECT_FALSE(FocusNavigator::shown()) << "no ring before a key is pressed";
    EXPECT_FALSE(engine::FocusRing::Find()) << "nothing is even made for a pointer player";

    game.Key(KeyCode::Tab);
    ASSERT_TRUE(FocusNavigator::shown());
    engine::GameObject* ring = engine::FocusRing::Find();
    ASSERT_TRUE(ring && ring->activeInHierarchy());
    // The ring goes round the focused button's hit area.
    const engine::Rect around = app::ScreenRect(ring->transform().children()[0]->gameObject());
    for (const app::HitArea& a : app::ControlHitAreas())
        if (a.object == FocusNavigator::focused()) {
            EXPECT_LE(around.xMin(), a.rect.xMin());
            EXPECT_GE(around.xMax(), a.rect.xMax());
        }

    // The dump names the one focused object, for checks from outside the program.
    std::vector<std::string> focusedInDump;
    const nlohmann::json dump = nlohmann::json::parse(app::DumpScene());
    for (const auto& o : dump["objects"])
        if (o.value("focused", false)) focusedInDump.push_back(o["path"]);
    EXPECT_EQ(focusedInDump, std::vector<std::string>{FocusNavigator::focused()->Path()});

    Press("BtnPrivacyAccept");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("MainMenuArea"); }, 8));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::GameStater::PrivacyPolicyPref, 0), 1) << "accepted as a tap accepts it";
    Press("BtnPlayMode_Main");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("PauseBtn"); }, 4)) << "the level is on";
    EXPECT_FALSE(game.IsActive("MainMenuArea"));

    game.ClickAt({540, 1900}); // a touch hides the ring again
    EXPECT_FALSE(FocusNavigator::shown());
    EXPECT_FALSE(ring->activeInHierarchy());
}

TEST_F(KeyboardPlay, PauseResumesAndGoesHomeAndItsPopupKeepsTheFocus) {
    StartLevel(5);
    Press("PauseBtn");
    ASSERT_TRUE(game.IsActive("PauseScreen"));
    ExpectRoundUnder("PauseScreen");
    Press("PauseScreenResumeBtn");
    EXPECT_TRUE(game.RunUntil([&] { return !game.IsActive("PauseScreen"); }, 2));
    EXPECT_EQ(Focused(), "PauseBtn") << "back on the button that opened it";

    game.Key(KeyCode::Return);
    game.Frames(2);
    ASSERT_TRUE(game.IsActive("PauseScreen"));
    Press("PauseScreenHomeBtn");
    EXPECT_TRUE(game.RunUntil([&] { return game.IsActive("MainMenuArea"); }, 4));
}

TEST_F(KeyboardPlay, SpaceTogglesASettingsSwitchWithTheSoundOfATap) {
    Menu();
    Press("BtnSettings");
    ASSERT_TRUE(game.IsActive("SettingsScreen"));
    ExpectRoundUnder("SettingsScreen");
    auto* sounds = engine::Audio::Recorder();
    ASSERT_TRUE(sounds);

    sounds->ClearRecords();
    game.Click("BtnVibration"); // off by a tap
    game.Frames(2);
    const int tapSounds = sounds->CountPlays();
    ASSERT_EQ(engine::PlayerPrefs::GetInt("_$CanVibrate", -1), 0);
    sounds->ClearRecords();
    Press("BtnVibration", KeyCode::Space); // and on again by Space
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_$CanVibrate", -1), 1);
    EXPECT_EQ(sounds->CountPlays(), tapSounds);
    EXPECT_GT(tapSounds, 0);
    EXPECT_TRUE(FocusIn("BtnVibration")) << "the switch keeps the focus when its face changes";
    game.Key(KeyCode::Space);
    game.Frames(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_$CanVibrate", -1), 0) << "so Space again switches it back";

    Press("BtnSettingsClose");
    EXPECT_FALSE(game.IsActive("SettingsScreen"));
}

TEST_F(KeyboardPlay, TheExitDialogIsAnsweredByKeys) {
    Menu();
    game.Key(KeyCode::Escape);
    game.Frames(2);
    ASSERT_TRUE(game.IsActive("ExitDialog"));
    ExpectRoundUnder("ExitDialog");
    Press("BtnExitNo");
    EXPECT_FALSE(game.IsActive("ExitDialog"));
    EXPECT_FALSE(engine::Application::QuitRequested());
    game.Key(KeyCode::Escape);
    game.Frames(2);
    Press("BtnExitYes");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(KeyboardPlay, ATestAdKeepsTheFocusAndIsClosedByKeys) {
    Menu();
    bool closed = false;
    platform::TestAdScreen::Get().ShowFullScreen(
        {platform::TestAdKind::Interstitial, "AdMob", nullptr, nullptr, [&] { closed = true; }});
    game.Frames(2);
    game.Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "") << "before its close button shows, the ad has nothing to press and the menu is under it";
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("TestAdCloseButton"); }, 3));
    ExpectRoundUnder("TestAds");
    Press("TestAdCloseButton");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(platform::TestAdScreen::Get().FullScreenShowing());
    EXPECT_TRUE(TabTo("BtnPlayMode_Main")) << "the menu is back in reach";
}

// The phone's no-internet alert and its Wi-Fi page, over a level: OK opens the page, Space on the
// switch connects, its back arrow returns to the game.
TEST_F(KeyboardPlay, TheNoInternetAlertAndTheWifiPageAnswerTheKeys) {
    platform::ServicesSettings::UseJson({{"mediation", {{"maxSdkKey", "test-key"}, {"internetCheckSeconds", 5}}},
                                         {"ads", {{"admob", {{"appOpen", {{"result", "noFill"}}}}}}}});
    StartLevel(7);
    ASSERT_TRUE(testing_support::ads::Start(game, 40, false));
    platform::Network::SetOffline(true);
    ASSERT_TRUE(game.RunUntil([] { return platform::AlertDialog::ShowingCount() > 0; }, 7));
    ExpectRoundUnder("AlertDialog");
    Press("AlertDialogPositiveButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("WifiSwitch"); }, 2));
    ExpectRoundUnder("WifiSettings");
    Press("WifiSwitch", KeyCode::Space);
    EXPECT_TRUE(platform::Network::IsReachable());
    Press("WifiSettingsBack");
    EXPECT_TRUE(game.RunUntil([&] { return !game.IsActive("WifiSwitch"); }, 2));
    EXPECT_TRUE(TabTo("PauseBtn")) << "back in the level";
}

// Sand Drop is dug by a drawn line only; a keyboard player who opens it is told so on its first level.
TEST_F(KeyboardPlay, SandDropOpensByKeysAndSaysItIsPlayedWithAPointer) {
    Menu();
    Press("BtnPlayMode_Drag");
    ASSERT_TRUE(game.RunUntil(
        [&] { return engine::World::Get().activeSceneIndex() == game::BuildIndex(game::SceneNames::DragGameArea); }, 4));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("PointerOnlyText"); }, 2));
    EXPECT_NE(game.TextOf("PointerOnlyText").find("not the keys"), std::string::npos);
    EXPECT_TRUE(TabTo("PauseBtn")) << "its buttons still answer the keys";
}

class KeyboardChallengeList : public scenario::ChallengeScene {
protected:
    KeyPlayer keys{game};
};

// The list scrolls with the focus: the arrows reach a challenge below the first screenful, and
// Enter on it pays its fee and starts it as a tap does.
TEST_F(KeyboardChallengeList, TheArrowsScrollToAChallengeAndEnterStartsIt) {
    Launch(61, 10000);
    keys.Press("BtnChallangeList");
    ASSERT_TRUE(game.IsActive("ChallangeListScreen"));
    const engine::Rect view = app::ScreenRect(List(false)->transform().parent()->gameObject());
    ASSERT_TRUE(keys.MoveTo("BtnChallange_5", KeyCode::Down)) << "the focus went down to " << KeyPlayer::Focused();
    game.Frames(2);
    const engine::Rect card = app::ScreenRect(Card(5).gameObject());
    EXPECT_GE(card.yMin(), view.yMin() - 0.5f) << "scrolled fully into view";
    EXPECT_LE(card.yMax(), view.yMax() + 0.5f);
    const int before = Gold();
    game.Key(KeyCode::Return);
    ASSERT_TRUE(game.RunUntil([&] { return Cgm().GameInProgress; }, 4)) << "challenge 6 started";
    EXPECT_EQ(Gold(), before - (100 + 50 * 5)) << "its fee paid";

    // Up again to the first card, whatever was scrolled past.
    Launch(61, 10000);
    keys.Press("BtnChallangeList");
    ASSERT_TRUE(keys.MoveTo("BtnChallange_7", KeyCode::Down));
    EXPECT_TRUE(keys.MoveTo("BtnChallange_0", KeyCode::Up));
}

} // namespace
