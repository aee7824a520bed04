/*
 * Resets the advertising identifier through the settings popup and its confirm dialog, then reads
 * the result back from SDKManager and the toast. Setup leaves each test on the open settings of
 * the main menu. One test cancels first and then confirms, comparing the identifier with the one
 * read at the start; the other takes the service away and expects a notice and a menu that still
 * works.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/services_settings.hpp"
#include "platform/toast.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "support/test_game.hpp"

namespace {
using engine::PlayerPrefs;
using TorvexMediation::SDKManager;

/// The settings popup of the main menu, where a player resets the advertising identifier.
class AdvertisingIdReset : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is static and may be left over from an earlier test; it must be cleared before
        // loading, or the scene could start a level instead of the menu.
        game::GameplayManager::ShouldStartGameplay = false;
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        game.LoadScene(1);
        game.Frames(2);
        ASSERT_TRUE(game.IsActive("MainMenuArea"));
        game.Click("BtnSettings");
        ASSERT_TRUE(game.IsActive("SettingsScreen"));
    }
    // Undoes the device override, which would otherwise outlive the test.
    void TearDown() override { platform::ServicesSettings::UseDefaultFile(); }
    testing_support::TestGame game;
};

TEST_F(AdvertisingIdReset, AsksFirstAndMakesANewIdentifierOnlyWhenConfirmed) {
    const std::string before = SDKManager::GetAndroidAdvertiserId();
    ASSERT_FALSE(before.empty());

    game.Click("BtnResetAdvertisingId");
    ASSERT_TRUE(game.IsActive("ResetAdvertisingIdConfirm"));
    game.Click("BtnResetAdvertisingIdCancel");
    EXPECT_FALSE(game.IsActive("ResetAdvertisingIdConfirm"));
    EXPECT_EQ(SDKManager::GetAndroidAdvertiserId(), before) << "cancel keeps the identifier";

    game.Click("BtnResetAdvertisingId");
    game.Click("BtnResetAdvertisingIdYes");
    EXPECT_FALSE(game.IsActive("ResetAdvertisingIdConfirm"));
    EXPECT_TRUE(game.IsActive("SettingsScreen")) << "back on the settings";
    const std::string after = SDKManager::GetAndroidAdvertiserId();
    EXPECT_FALSE(after.empty());
    EXPECT_NE(after, before);
    EXPECT_EQ(platform::Toast::Current(), "Advertising ID reset");
}

TEST_F(AdvertisingIdReset, APhoneWithoutTheServiceSaysSoAndKeepsPlaying) {
    // Set with the settings already open, so the reset itself has to find the service missing.
    platform::ServicesSettings::UseJson({{"device", {{"advertisingId", "unavailable"}}}});
    game.Click("BtnResetAdvertisingId");
    game.Click("BtnResetAdvertisingIdYes");
    EXPECT_EQ(platform::Toast::Current(), "Advertising ID is not available on this device");
    EXPECT_FALSE(game.IsActive("ResetAdvertisingIdConfirm"));
    game.Click("BtnSettingsClose");
    EXPECT_TRUE(game.IsActive("MainMenuArea"));
}

} // namespace
