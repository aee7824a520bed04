#pragma once
#include <string_view>
#include <vector>

namespace platform {

/// The outside companies the game works with.
enum class Partner { AdMob, AppLovinMax, Firebase, GameAnalytics, Adjust };

/// Which partners a build works with: the "partners" services settings section ("admob",
/// "applovinMax", "firebase", "gameAnalytics", "adjust"; each on unless set false). A partner
/// switched off is never started and its stand-in takes nothing, so what the privacy screen says
/// is what the game does.
class Partners {
public:
    /// Whether this build's partner services are the companies' own SDKs, which send what they
    /// are given over the network. Every build of this source tree serves each partner with a
    /// stand-in inside the program that sends nothing anywhere, so none does.
    static constexpr bool kTalksToPartners = false;
    static bool Enabled(Partner partner);
    /// Whether the analytics stand-in named `service` ("Firebase", "GameAnalytics", "Adjust")
    /// belongs to a partner switched on; a name that is no partner's is.
    static bool Receives(std::string_view service);
    /// The name a player knows the partner by ("Google AdMob", "AppLovin MAX", ...).
    static std::string_view DisplayName(Partner partner);
    /// The partners switched on, in a fixed order: the ad networks first, then the statistics.
    static std::vector<Partner> EnabledList();
};

} // namespace platform
