/*
 * Checks the wording of the privacy notice for several kinds of build. Each case gives
 * PrivacyNoticeText whether the build talks to partners, which partners are on and the data
 * folder, then lists phrases that must appear and phrases that must not. The forbidden ones catch
 * a notice that names a partner the build does not use, or promises that nothing leaves the device
 * when something does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/privacy_notice.hpp"

namespace {
using platform::Partner;

struct NoticeCase {
    const char* name;
    bool talksToPartners;
    std::vector<Partner> partners;
    // Shown in brackets after the mention of the data folder. When it is empty the brackets must
    // go too, which is why one case forbids "()".
    const char* folder;
    std::vector<const char*> says;
    std::vector<const char*> neverSays;
};

class PrivacyNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(PrivacyNotice, SaysWhatTheBuildDoesWithThePlay) {
    const auto& c = GetParam();
    const std::string text = game::PrivacyNoticeText(c.talksToPartners, c.partners, c.folder);
    for (const char* s : c.says) EXPECT_NE(text.find(s), std::string::npos) << "missing \"" << s << "\" in:\n" << text;
    for (const char* s : c.neverSays) EXPECT_EQ(text.find(s), std::string::npos) << "\"" << s << "\" in:\n" << text;
    // rfind gives the last place of the sentence, so finding it at the text's size less its own
    // length means the notice ends with it.
    EXPECT_EQ(text.rfind("Tap Accept to agree to our Privacy Policy and start playing."),
              text.size() - std::string("Tap Accept to agree to our Privacy Policy and start playing.").size());
}

const std::vector<Partner> kEvery{Partner::AdMob, Partner::AppLovinMax, Partner::Firebase, Partner::GameAnalytics,
                                  Partner::Adjust};
// The last entry is the opening of the bracketed list of partners, so such a list is caught even
// if it holds a name not given here.
const std::vector<const char*> kNames{"AdMob", "AppLovin", "Firebase", "GameAnalytics", "Adjust", "partners ("};

// With no partner on, the same promise is expected whether talksToPartners is true or false: an
// empty list leaves nothing to send to.
INSTANTIATE_TEST_SUITE_P(
    Builds, PrivacyNotice,
    ::testing::Values(
        NoticeCase{"StandInsEveryPartnerOn", false, kEvery, "/home/p/.local/share/linkmoji",
                   {"In this build the ad and statistics partners are stand-ins inside the game: the ads are test ads, "
                    "and nothing leaves this device.",
                    "Play statistics are written to analytics.jsonl in the game's data folder "
                    "(/home/p/.local/share/linkmoji)."},
                   kNames},
        NoticeCase{"StandInsAdsOnly", false, {Partner::AdMob}, "/d",
                   {"the ad partners are stand-ins", "the ads are test ads, and nothing leaves this device."},
                   {"AdMob", "statistics", "analytics.jsonl"}},
        NoticeCase{"StandInsStatisticsOnlyStoreInMemory", false, {Partner::GameAnalytics}, "",
                   {"the statistics partners are stand-ins inside the game: nothing leaves this device.",
                    "written to analytics.jsonl in the game's data folder."},
                   {"GameAnalytics", "test ads", "()"}},
        NoticeCase{"EveryPartnerOff", false, {}, "/d", {"Nothing about your play leaves this device."},
                   {"stand-ins", "analytics.jsonl", "advertising ID"}},
        NoticeCase{"RealPartnersNamed", true, {Partner::AdMob, Partner::Firebase, Partner::GameAnalytics}, "/d",
                   {"To stay free, the game shows ads and sends play statistics to our partners (Google AdMob, Google "
                    "Firebase and GameAnalytics).",
                    "advertising ID"},
                   {"stand-ins", "nothing leaves", "AppLovin", "Adjust"}},
        NoticeCase{"RealPartnersEveryOneOff", true, {}, "/d", {"Nothing about your play leaves this device."},
                   {"partners", "advertising ID"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
