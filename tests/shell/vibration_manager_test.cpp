/*
 * Checks which haptic pattern each VibrationManager event plays, how coin pulses close together
 * are merged, and how the stored switch silences them all. ShellFixture builds the manager on an
 * in-memory store and runs one frame, so it has started before a test body begins. The tests call
 * the manager and then read from Haptics what was played or silenced.
 */
#include <gtest/gtest.h>

#include "platform/haptics.hpp"
#include "shell/vibration_manager.hpp"
#include "shell_fixture.hpp"

namespace {
using engine::PlayerPrefs;
using game::VibrationManager;
using platform::HapticPattern;
using platform::Haptics;

class VibrationManagerTest : public shell_test::ShellFixture {
protected:
    // Looks the instance up on each call, because Restart() builds a new manager; a reference kept
    // from before would belong to the ended run.
    static VibrationManager& Vib() { return *VibrationManager::instance; }
};

// One event: the manager method to call, held as a member pointer, and the pattern it must play.
struct Pulse {
    std::string name;
    void (VibrationManager::*operation)();
    HapticPattern pattern;
};

class VibrationPatterns : public VibrationManagerTest, public ::testing::WithParamInterface<Pulse> {};

TEST_P(VibrationPatterns, EachEventPlaysItsOneShotPattern) {
    (Vib().*GetParam().operation)();
    // Exactly one entry: start-up must not have played anything, and the event must not play
    // twice.
    ASSERT_EQ(Haptics::PlayedPatterns().size(), 1u);
    EXPECT_EQ(Haptics::PlayedPatterns()[0].pattern, GetParam().pattern);
}

// The last argument turns each name into part of the test's name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, VibrationPatterns,
    ::testing::Values(Pulse{"CorrectConnect", &VibrationManager::VibrateOnCorrectConnect, HapticPattern::Warning},
                      Pulse{"WrongConnect", &VibrationManager::VibrateOnWrongConnect, HapticPattern::Selection},
                      Pulse{"Win", &VibrationManager::VibrateOnWin, HapticPattern::HeavyImpact},
                      Pulse{"Lose", &VibrationManager::VibrateOnLose, HapticPattern::RigidImpact},
                      Pulse{"CashAdd", &VibrationManager::VibrateOnCashAdd, HapticPattern::HeavyImpact},
                      Pulse{"NewBallsFound", &VibrationManager::DragGame_NewBallsFound, HapticPattern::Selection},
                      Pulse{"BallInGift", &VibrationManager::DragGame_BallInGift, HapticPattern::Selection},
                      Pulse{"ConnectGameConnected", &VibrationManager::ConnectGame_Connected, HapticPattern::RigidImpact}),
    [](const auto& info) { return info.param.name; });

struct CoinGap {
    std::string name;
    float gapSeconds;
    int pulses;
};

class CoinPulses : public VibrationManagerTest, public ::testing::WithParamInterface<CoinGap> {};

TEST_P(CoinPulses, AtMostOnePulsePerQuarterHundredthOfASecond) {
    Vib().VibrateOnCashAdd();
    // The step moves game time on between two coins. After 0 or 0.01 s the second is dropped and
    // the count stays 1; after 0.03 s both play.
    engine::World::Get().Step(GetParam().gapSeconds);
    Vib().VibrateOnCashAdd();
    EXPECT_EQ(Haptics::PlayedCount(HapticPattern::HeavyImpact), GetParam().pulses);
}

INSTANTIATE_TEST_SUITE_P(Gaps, CoinPulses,
                         ::testing::Values(CoinGap{"SameFrame", 0.0f, 1}, CoinGap{"TenMilliseconds", 0.01f, 1},
                                           CoinGap{"ThirtyMilliseconds", 0.03f, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(VibrationManagerTest, AMissingSwitchIsStoredOnAndApplied) {
    EXPECT_EQ(PlayerPrefs::GetInt("_$CanVibrate", -1), 1);
    EXPECT_TRUE(Vib().CanVibrate);
    EXPECT_TRUE(Haptics::HapticsActive());
}

TEST_F(VibrationManagerTest, HapticsSwitchedOffStaySilentAfterARestart) {
    PlayerPrefs::SetInt("_$CanVibrate", 0);
    // Keeps the store and replaces the world, so the new manager can learn of the switch only from
    // the stored 0.
    Restart();
    EXPECT_FALSE(Vib().CanVibrate);
    Vib().VibrateOnWin();
    Vib().VibrateOnCashAdd();
    Vib().ConnectGame_Connected();
    EXPECT_TRUE(Haptics::PlayedPatterns().empty());
    // All three calls are counted as silenced, so they do reach Haptics and are stopped there.
    EXPECT_EQ(Haptics::SilencedCount(), 3);
}

TEST_F(VibrationManagerTest, ALaterManagerDoesNotReplaceTheFirst) {
    VibrationManager* first = VibrationManager::instance.get();
    auto& root = *engine::GameObject::FindAnywhere("AppObjects");
    engine::GameObject::Create("VibrationManager 2", root).AddComponent<VibrationManager>();
    // Gives the second manager a frame to start, the moment at which it could take over the
    // instance.
    Run(kFrame);
    EXPECT_EQ(VibrationManager::instance.get(), first);
}

} // namespace
