/*
 * Checks how log lines are joined from parts and when they are written at all. The joining cases
 * call a pure function and need no app, while the gate tests run the service layer, because the
 * ShowVerbose value from remote configuration decides whether a message reaches the log.
 */
#include <gtest/gtest.h>

#include "mediation/custom_ads_script.hpp"
#include "mediation/print.hpp"
#include "mediation_fixture.hpp"

namespace {
using engine::Log;
using TorvexMediation::CustomAdsScript;
using TorvexMediation::Print;

struct JoinCase {
    std::string name;
    std::vector<std::string> parts;
    std::string line;
};

class PrintJoin : public ::testing::TestWithParam<JoinCase> {};

TEST_P(PrintJoin, JoinsPartsBehindTheFirstNonEmptyOne) { EXPECT_EQ(Print::Join(GetParam().parts), GetParam().line); }

INSTANTIATE_TEST_SUITE_P(
    Lines, PrintJoin,
    ::testing::Values(JoinCase{"FiveParts",
                               {"SDK Initialization", "Plugin", "Admob", "Status", "Successfull"},
                               "SDK Initialization : Plugin : Admob : Status : Successfull"},
                      JoinCase{"Empty", {}, ""}, JoinCase{"OnePart", {"FirebaseTag"}, "FirebaseTag"},
                      JoinCase{"LeadingEmptyPartsVanish", {"", "", "a", "b"}, "a : b"},
                      JoinCase{"LaterEmptyPartsKeepTheirSeparator", {"a", "", "b"}, "a :  : b"}),
    [](const auto& info) { return info.param.name; });

class PrintGate : public mediation_test::MediationFixture {};

// Covers a direct message, a direct dump of the values and the messages of a whole start-up; none
// may leave a line.
TEST_F(PrintGate, WritesNothingWhileShowVerboseIsOffTheDefault) {
    Print::Message({Print::SDKTag, "Plugin", "Admob"});
    CustomAdsScript::PrintRemoteValues();
    Firebase().ConfigFireBase();
    ASSERT_TRUE(RunUntil([] { return Finished(); }, 3));
    EXPECT_FALSE(Log::Contains("SDK Initialization"));
    EXPECT_FALSE(Log::Contains("FirebaseTag"));
}

TEST_F(PrintGate, WritesTheLayersLinesOnceTheServerTurnsShowVerboseOn) {
    ServerValues({{"ShowVerbose", true}, {"AdTime", 12.5}});
    Firebase().ConfigFireBase();
    ASSERT_TRUE(RunUntil([] { return Finished(); }, 3));
    // The test does not call PrintRemoteValues, so start-up itself must write this line, and only
    // after the server values are active, as it already shows ShowVerbose as True and AdTime as
    // 12.5.
    EXPECT_TRUE(Log::Contains(
        "FirebaseTag : PingThresholdForMed : 120 : Reviewbool : False : ShowVerbose : True : StartAdTime : -1 : "
        "AdTime : 12.5 : NoActiveAd : -1 : AdType : 1 : DirectInGame : False : SLevelPopup : False : "
        "AdShowAfterLvl : 0 : DragModeLevel : 0 : ConnectModeLevel : 0 : Showmodepopup : True : Ads2xPopup : False : "
        "PerksPopupBefore : False"));
    Print::Message({Print::SDKTag, "Plugin", "Admob", "Status", "Successfull"});
    EXPECT_TRUE(Log::Contains("SDK Initialization : Plugin : Admob : Status : Successfull"));
    // The last log line must still be the one before, which shows that no blank line was added.
    Print::Message(std::vector<std::string>{});
    EXPECT_EQ(Log::Lines().back(), "SDK Initialization : Plugin : Admob : Status : Successfull") << "an empty line is not written";
}

} // namespace
