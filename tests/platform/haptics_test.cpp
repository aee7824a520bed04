/*
 * Plays haptic patterns and checks the three traces they leave: a list of recent plays, a count
 * per pattern and a log line. A global switch diverts plays to a separate silenced count. All this
 * state is static, so the tests rely on the world reset in the base fixture to start from nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "platform/haptics.hpp"
#include "services_fixture.hpp"

namespace {
using platform::HapticPattern;
using platform::Haptics;

class HapticsTest : public services_test::ServicesFixture {};

TEST_F(HapticsTest, PlayedPatternsAreRecordedAndLoggedWithTheirTime) {
    // Moves the clock off zero, so that a recorded time of 0 could not pass the comparison below.
    Run(0.5f);
    Haptics::PlayPreset(HapticPattern::Warning);
    Haptics::PlayPreset(HapticPattern::RigidImpact);
    ASSERT_EQ(Haptics::PlayedPatterns().size(), 2u);
    EXPECT_EQ(Haptics::PlayedPatterns()[0].pattern, HapticPattern::Warning);
    // No frame is stepped after the plays, so the recorded time and the current time must agree
    // almost exactly.
    EXPECT_NEAR(Haptics::PlayedPatterns()[0].time, engine::Time::realtimeSinceStartup, 1e-9);
    EXPECT_EQ(Haptics::PlayedCount(HapticPattern::RigidImpact), 1);
    EXPECT_TRUE(engine::Log::Contains("haptic: Warning"));
    EXPECT_TRUE(engine::Log::Contains("haptic: RigidImpact"));
}

// A long run plays thousands of coin pulses: the record keeps only the latest, the counts all.
TEST_F(HapticsTest, ALongRunKeepsTheLatestPlaysAndCountsEveryOne) {
    // Every fifth play is a Warning: 5000 plays give 1000 Warnings and 4000 HeavyImpacts, far more
    // than the 256 entries the list may hold.
    for (int i = 0; i < 5000; ++i) Haptics::PlayPreset(i % 5 == 4 ? HapticPattern::Warning : HapticPattern::HeavyImpact);
    Haptics::PlayPreset(HapticPattern::RigidImpact);
    EXPECT_EQ(Haptics::PlayedCount(HapticPattern::HeavyImpact), 4000);
    EXPECT_EQ(Haptics::PlayedCount(HapticPattern::Warning), 1000);
    EXPECT_EQ(Haptics::PlayedCount(HapticPattern::RigidImpact), 1);
    EXPECT_LE(Haptics::PlayedPatterns().size(), 256u);
    ASSERT_FALSE(Haptics::PlayedPatterns().empty());
    // The newest play sits at the back, so trimming has to drop entries from the front.
    EXPECT_EQ(Haptics::PlayedPatterns().back().pattern, HapticPattern::RigidImpact);
}

TEST_F(HapticsTest, TheGlobalSwitchSilencesEveryPatternUntilItIsOnAgain) {
    Haptics::SetHapticsActive(false);
    for (auto p : {HapticPattern::Selection, HapticPattern::Warning, HapticPattern::HeavyImpact, HapticPattern::RigidImpact})
        Haptics::PlayPreset(p);
    EXPECT_TRUE(Haptics::PlayedPatterns().empty());
    EXPECT_EQ(Haptics::SilencedCount(), 4);
    EXPECT_FALSE(engine::Log::Contains("haptic:"));
    Haptics::SetHapticsActive(true);
    Haptics::PlayPreset(HapticPattern::HeavyImpact);
    EXPECT_EQ(Haptics::PlayedCount(HapticPattern::HeavyImpact), 1);
}

TEST_F(HapticsTest, ANewRunOfTheAppStartsWithHapticsOnAndNothingRecorded) {
    Haptics::SetHapticsActive(false);
    Haptics::PlayPreset(HapticPattern::Selection);
    // The reset must both turn the switch on again and clear the silenced count, which stood at 1
    // after the muted play.
    engine::World::Reset();
    EXPECT_TRUE(Haptics::HapticsActive());
    EXPECT_EQ(Haptics::SilencedCount(), 0);
}

} // namespace
