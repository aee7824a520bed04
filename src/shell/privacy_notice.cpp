/*
 * Composes the text of the privacy screen. The overload without arguments passes in this build's
 * switch, its enabled partners and its data folder; the other sorts the partners into ads and
 * statistics and sets one of three middle paragraphs between a fixed opening and closing. The two
 * longer paragraphs come from helpers that expect at least one of the two flags to be set.
 */
#include "shell/privacy_notice.hpp"

#include "platform/analytics_delivery.hpp"

namespace game {

namespace {

/// "A", "A and B", "A, B and C".
std::string NamesInAList(const std::vector<platform::Partner>& partners) {
    std::string out;
    for (std::size_t i = 0; i < partners.size(); ++i) {
        // Only the last name is joined by the word: with three partners i = 1 adds the comma and i
        // = 2 adds " and ".
        if (i > 0) out += i + 1 == partners.size() ? " and " : ", ";
        out += platform::Partners::DisplayName(partners[i]);
    }
    return out;
}

std::string PartnersNamed(bool ads, bool statistics, const std::vector<platform::Partner>& partners) {
    const std::string names = "(" + NamesInAList(partners) + "). ";
    std::string text;
    if (ads && statistics) text = "To stay free, the game shows ads and sends play statistics to our partners " + names;
    else if (ads) text = "To stay free, the game shows ads from our partners " + names;
    else text = "The game sends play statistics to our partners " + names;
    return text + "They may use your device's advertising ID to measure and personalise ads.";
}

// The stand-ins imitate the partners' services inside the program, so naming the companies would
// tell the player their play goes to them when it goes nowhere.
std::string StandIns(bool ads, bool statistics, const std::filesystem::path& dataFolder) {
    std::string text;
    if (ads && statistics) text = "In this build the ad and statistics partners are stand-ins inside the game: ";
    else if (ads) text = "In this build the ad partners are stand-ins inside the game: ";
    else text = "In this build the statistics partners are stand-ins inside the game: ";
    text += ads ? "the ads are test ads, and nothing leaves this device." : "nothing leaves this device.";
    if (statistics) {
        text += " Play statistics are written to " + std::string(platform::AnalyticsDelivery::kDeliveredFile) +
                " in the game's data folder";
        // Without a folder there is no path to show, so the sentence just ends.
        text += dataFolder.empty() ? "." : " (" + dataFolder.string() + ").";
    }
    return text;
}

} // namespace

std::string PrivacyNoticeText(bool talksToPartners, const std::vector<platform::Partner>& partners,
                              const std::filesystem::path& dataFolder) {
    using platform::Partner;
    bool ads = false, statistics = false;
    // The conditional yields one of the two flags itself, so the assignment sets that flag. Every
    // partner other than the two named here counts as statistics.
    for (Partner p : partners) (p == Partner::AdMob || p == Partner::AppLovinMax ? ads : statistics) = true;
    std::string text = "Linkmoji keeps your progress and settings on this device.\n\n";
    // No partners leads here whatever talksToPartners says, so neither helper runs with both flags
    // false.
    if (!ads && !statistics) text += "Nothing about your play leaves this device.";
    else if (talksToPartners) text += PartnersNamed(ads, statistics, partners);
    else text += StandIns(ads, statistics, dataFolder);
    return text + "\n\nTap Accept to agree to our Privacy Policy and start playing.";
}

std::string PrivacyNoticeText() {
    return PrivacyNoticeText(platform::Partners::kTalksToPartners, platform::Partners::EnabledList(),
                             platform::AnalyticsDelivery::Folder());
}

} // namespace game
