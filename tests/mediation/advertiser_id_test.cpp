/*
 * Follows the advertiser identifier through its life: made on first request, kept in PlayerPrefs,
 * replaced by a reset or when the stored value is damaged, and empty when the device offers no
 * such service. The tests ask SDKManager for the identifier and compare it with what the store
 * holds under the same key. Those that check log lines first set ShowVerbose on the server side
 * and run the configuration to its end. Identifiers are random, so they are checked by shape and
 * by difference, not by value.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/networks/max_ads.hpp"
#include "mediation/sdk_manager.hpp"
#include "mediation_fixture.hpp"

namespace {
using engine::Log;
using engine::PlayerPrefs;
using TorvexMediation::SDKManager;

// Accepts a version 4 UUID in lower case: the third group starts with the version digit 4 and the
// fourth with 8, 9, a or b, the standard variant. regex_match needs the whole string to fit, so
// extra characters around an identifier are refused.
bool LooksLikeARandomUuid(const std::string& id) {
    static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    return std::regex_match(id, uuid);
}

class AdvertiserId : public mediation_test::MediationFixture {};

TEST_F(AdvertiserId, IsMadeOnFirstUseKeptInTheStoreAndReplacedOnlyByAReset) {
    EXPECT_FALSE(PlayerPrefs::HasKey("#_AdvertisingId"));
    const std::string first = SDKManager::GetAndroidAdvertiserId();
    EXPECT_TRUE(LooksLikeARandomUuid(first)) << first;
    EXPECT_EQ(PlayerPrefs::GetString("#_AdvertisingId"), first) << "kept for the next launch";
    // Asking again must give the stored identifier and not a new one.
    EXPECT_EQ(SDKManager::GetAndroidAdvertiserId(), first);

    const std::string renewed = SDKManager::ResetAdvertiserId();
    EXPECT_TRUE(LooksLikeARandomUuid(renewed)) << renewed;
    EXPECT_NE(renewed, first);
    EXPECT_EQ(SDKManager::GetAndroidAdvertiserId(), renewed);
}

TEST_F(AdvertiserId, TwoInstallationsGetDifferentIdentifiers) {
    std::set<std::string> seen;
    for (int install = 0; install < 20; ++install) {
        // Clearing the store stands for a fresh installation; without it the calls would return
        // the same identifier and the set would hold one entry.
        PlayerPrefs::DeleteAll();
        seen.insert(SDKManager::GetAndroidAdvertiserId());
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST_F(AdvertiserId, AStoredValueThatIsNoIdentifierIsReplaced) {
    // The third value has the right length and hyphens but letters that are not hexadecimal, so
    // checking the layout alone would not catch it.
    for (const char* damaged : {"", "not-an-id", "ZZZZZZZZ-ZZZZ-4ZZZ-8ZZZ-ZZZZZZZZZZZZ", "0123"}) {
        PlayerPrefs::SetString("#_AdvertisingId", damaged);
        EXPECT_TRUE(LooksLikeARandomUuid(SDKManager::GetAndroidAdvertiserId())) << '"' << damaged << '"';
    }
}

TEST_F(AdvertiserId, APhoneWithoutTheServiceGivesEmptyAndSaysWhy) {
    Services({{"device", {{"advertisingId", "unavailable"}}}});
    ServerValues({{"ShowVerbose", true}});
    Firebase().ConfigFireBase();
    // The configuration must have finished before the calls below, whose log lines are checked.
    ASSERT_TRUE(RunUntil([] { return Finished(); }, 3));
    EXPECT_EQ(SDKManager::GetAndroidAdvertiserId(), "");
    EXPECT_TRUE(Log::Contains("Error In : GetAndroidAdvertiserId : Google Play services is not available on this device"));
    // A reset does not get round the missing service: it gives an empty result as well, and
    // nothing is written to the store.
    EXPECT_EQ(SDKManager::ResetAdvertiserId(), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("#_AdvertisingId"));
}

TEST_F(AdvertiserId, TheMaxStartLogsItOnlyMasked) {
    ServerValues({{"ShowVerbose", true}});
    Firebase().ConfigFireBase();
    ASSERT_TRUE(RunUntil([] { return Finished(); }, 3));
    const std::string id = SDKManager::GetAndroidAdvertiserId();
    auto* max = engine::GameObject::FindAnywhere("MaxAds");
    ASSERT_NE(max, nullptr);
    max->GetComponent<TorvexMediation::MaxAds>()->InitializeMaxMediation();
    // The masked form keeps the first and last four characters: an identifier that starts with
    // 3f2a and ends with 9c01 is logged as 3f2a...9c01.
    EXPECT_TRUE(Log::Contains("Analytics Call : gadId : " + id.substr(0, 4) + "..." + id.substr(id.size() - 4)));
    // Searches the whole log, so the full identifier must not appear in lines from other parts of
    // the start either.
    for (const auto& line : Log::Lines()) EXPECT_EQ(line.find(id), std::string::npos) << line;
}

} // namespace
