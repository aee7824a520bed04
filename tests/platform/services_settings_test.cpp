// GCC 12 reports a false -Warray-bounds inside nlohmann::json's object construction from nested lists.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "engine/core/log.hpp"
#include "platform/services_settings.hpp"
#include "services_fixture.hpp"
#include "support/error_rule.hpp"

namespace {
using engine::Log;
using nlohmann::json;
using platform::ServicesSettings;

// Reads settings through the object that Section returns. Number, Choice and Flag take a field
// name and a default, and the first two also the accepted range or list; a value that does not fit
// is logged and replaced by that default.
class ServicesSettingsTest : public services_test::ServicesFixture {};

TEST_F(ServicesSettingsTest, AMissingSectionOrFieldKeepsTheDefaultsQuietly) {
    Services(json::object());
    // The root is empty, yet Section still returns a usable object, so callers need no check for a
    // missing section.
    auto s = ServicesSettings::Section("remoteConfig");
    EXPECT_DOUBLE_EQ(s.Number("fetchSeconds", 0.4, 0, 10), 0.4);
    EXPECT_EQ(s.Choice("fetch", "success", {"success", "error"}), "success");
    EXPECT_TRUE(s.Flag("offline", true));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ServicesSettingsTest, AFieldOfTheWrongKindOrRangeIsLoggedByNameAndKeepsItsDefault) {
    // Four ways to be wrong: a text for a number, a number below its minimum of 0, a word outside
    // the list, and 1 where only true or false is accepted.
    Services({{"remoteConfig",
               {{"fetchSeconds", "slow"}, {"throttleSeconds", -5}, {"fetch", "sometimes"}, {"offline", 1}}}});
    auto s = ServicesSettings::Section("remoteConfig");
    EXPECT_DOUBLE_EQ(s.Number("fetchSeconds", 0.4, 0, 10), 0.4);
    EXPECT_DOUBLE_EQ(s.Number("throttleSeconds", 3600, 0, 1e6), 3600);
    EXPECT_EQ(s.Choice("fetch", "success", {"success", "error"}), "success");
    EXPECT_FALSE(s.Flag("offline", false));
    EXPECT_TRUE(Log::Contains("remoteConfig.fetchSeconds must be a number from 0 to 10, not \"slow\"; using 0.4"));
    EXPECT_TRUE(Log::Contains("remoteConfig.throttleSeconds must be"));
    EXPECT_TRUE(Log::Contains("remoteConfig.fetch must be one of \"success\", \"error\""));
    EXPECT_TRUE(Log::Contains("remoteConfig.offline must be true or false"));
}

TEST_F(ServicesSettingsTest, AMisspeltFieldIsReportedButNotesAreNot) {
    // Neither field is in the list of known names below, but a leading underscore marks a note, so
    // only the misspelt one is reported.
    Services({{"remoteConfig", {{"fecth", "error"}, {"_about", "notes"}}}});
    ServicesSettings::Section("remoteConfig").WarnUnknown({"fetch"});
    EXPECT_TRUE(Log::Contains("remoteConfig.fecth is not a setting"));
    EXPECT_FALSE(Log::Contains("_about"));
}

TEST_F(ServicesSettingsTest, AMalformedFileIsLoggedWithItsNameAndEveryServiceStaysHealthy) {
    auto file = std::filesystem::temp_directory_path() / ("linkmoji_services_malformed_" + std::to_string(::getpid()) + ".json");
    // The comma before the brace and the missing last brace make this invalid JSON. Its text asks
    // for "error", so reading "success" below shows that nothing of it was applied.
    std::ofstream(file) << "{ \"remoteConfig\": { \"fetch\": \"error\", } ";
    testing_support::ExpectedError malformed("every service behaves as a healthy one", 1);
    // An empty result means the file was accepted for reading; the broken content is reported
    // through the log. A path that does not exist gets an error message back.
    ASSERT_FALSE(ServicesSettings::UseFile(file).has_value());
    auto s = ServicesSettings::Section("remoteConfig");
    EXPECT_EQ(s.Choice("fetch", "success", {"success", "error"}), "success");
    EXPECT_TRUE(Log::Contains(file.string()));
    EXPECT_TRUE(Log::Contains("every service behaves as a healthy one"));
    std::filesystem::remove(file);
}

TEST_F(ServicesSettingsTest, ASectionThatIsNotAnObjectIsLoggedAndIgnored) {
    // The section is a plain text here, so its fields cannot be looked up and the defaults apply.
    Services({{"remoteConfig", "error"}});
    auto s = ServicesSettings::Section("remoteConfig");
    EXPECT_EQ(s.Choice("fetch", "success", {"success", "error"}), "success");
    EXPECT_TRUE(Log::Contains("section \"remoteConfig\" must be an object"));
}

TEST_F(ServicesSettingsTest, ANamedFileThatDoesNotExistIsRefusedWithAMessage) {
    auto error = ServicesSettings::UseFile("/nonexistent/linkmoji/services.json");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "cannot read the services settings /nonexistent/linkmoji/services.json");
}

TEST_F(ServicesSettingsTest, TheShippedFileIsReadWithoutComplaint) {
    ServicesSettings::UseDefaultFile();
    auto s = ServicesSettings::Section("remoteConfig");
    // The default "?" is not among the choices, so "success" can only come from the file. In the
    // same way, the timeout below has a default of 0 and must read as 10.
    EXPECT_EQ(s.Choice("fetch", "?", {"success", "error", "throttled", "pending", "noAnswer"}), "success");
    EXPECT_DOUBLE_EQ(ServicesSettings::Section("mediation").Number("remoteConfigTimeoutSeconds", 0, 0, 600), 10);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

} // namespace
