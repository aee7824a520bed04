/*
 * Checks that an undeclared Error line or failed assert fails the running test, and that a live
 * ExpectedError or AllowedError with matching text prevents it. The failures are themselves the
 * subject here, so EXPECT_NONFATAL_FAILURE catches them and compares their messages by substring.
 * The rule has to be installed before these tests run; the last test takes the assert handler away
 * and puts the rule back.
 */
#include "support/error_rule.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "support/test_game.hpp"

namespace {
using engine::Log;
using testing_support::AllowedError;
using testing_support::ExpectedError;

class ErrorRuleTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    void TearDown() override { Log::SetEcho(true); }
};

TEST_F(ErrorRuleTest, AnUndeclaredErrorFailsTheTestWithItsLine) {
    EXPECT_NONFATAL_FAILURE(Log::Error("level 7 has no pairs"), "unexpected error logged: \"level 7 has no pairs\"");
}

TEST_F(ErrorRuleTest, WarningsAndInformationPass) {
    Log::Warning("a warning");
    Log::Info("some news");
}

TEST_F(ErrorRuleTest, ADeclaredErrorPassesAndIsCounted) {
    ExpectedError expected("has no pairs");
    Log::Error("level 7 has no pairs");
    Log::Error("level 8 has no pairs");
    EXPECT_EQ(expected.seen(), 2);
    // A declaration covers only its own text.
    EXPECT_NONFATAL_FAILURE(Log::Error("scene 9 is not in the build"), "scene 9 is not in the build");
}

TEST_F(ErrorRuleTest, AnExpectedErrorThatNeverComesFails) {
    // The destructor reports the missing error, so the object must end inside the macro's
    // statement to be caught there.
    EXPECT_NONFATAL_FAILURE({ ExpectedError expected("cannot write"); }, "\"cannot write\" was never logged");
    EXPECT_NONFATAL_FAILURE(
        {
            ExpectedError expected("cannot write", 2);
            Log::Error("cannot write a.png");
        },
        "times the expected error \"cannot write\" was logged");
}

TEST_F(ErrorRuleTest, AnAllowedErrorMayOrMayNotCome) {
    { AllowedError allowed("is damaged"); }
    AllowedError allowed("is damaged");
    Log::Error("prefs.sqlite is damaged");
}

TEST_F(ErrorRuleTest, AFailedAssertFailsTheTestAtItsPlaceAndTheCallerTakesItsFallback) {
    // Starts true so that false afterwards proves the macro handed back the failed condition.
    bool held = true;
    EXPECT_NONFATAL_FAILURE(held = LINKMOJI_ASSERT(1 + 1 == 3, "arithmetic broke"),
                            "assertion failed: arithmetic broke (1 + 1 == 3) at");
    EXPECT_FALSE(held);
    EXPECT_TRUE(LINKMOJI_ASSERT(1 + 1 == 2, "arithmetic broke"));
}

TEST_F(ErrorRuleTest, FollowingAnEmptyReferenceIsAFailedAssert) {
    testing_support::TestGame game;
    engine::Ref<engine::GameObject> ref = &engine::GameObject::Create("Gone");
    engine::GameObject::Destroy(ref.get());
    game.Frames(1);
    // Declared after the game, so it ends first and errors from the game's shutdown do not count
    // towards the one.
    ExpectedError expected("an empty reference followed", 1);
    EXPECT_EQ(ref.operator->(), nullptr);
}

TEST_F(ErrorRuleTest, OutsideTheHarnessAFailedAssertLogsAnErrorAndGoesOn) {
    engine::ResetAssertHandler();
    // Emptied so that the Contains check at the end can only be met by a line from this test.
    Log::Clear();
    {
        ExpectedError expected("assertion failed: stale handle (serial == 2) at ");
        int serial = 1;
        EXPECT_FALSE(LINKMOJI_ASSERT(serial == 2, "stale handle"));
    }
    // Tests that run later in the same program need the rule again.
    testing_support::InstallErrorRule();
    EXPECT_TRUE(Log::Contains("assertion failed: stale handle"));
}

} // namespace
