/*
 * Answers which partners are switched on from an array of flags that is rebuilt when the settings
 * generation changes. Lookups by enum value, by service name and as a list all end in that array,
 * so they agree with each other.
 */
#include "platform/partners.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/services_settings.hpp"

namespace platform {

namespace {
// Must list the partners in the order of the enum: Switches fills its flags by position here,
// while Enabled indexes them by enum value. It also sets the order of EnabledList.
constexpr std::array kAll{Partner::AdMob, Partner::AppLovinMax, Partner::Firebase, Partner::GameAnalytics,
                          Partner::Adjust};

std::string_view Key(Partner p) {
    switch (p) {
    case Partner::AdMob: return "admob";
    case Partner::AppLovinMax: return "applovinMax";
    case Partner::Firebase: return "firebase";
    case Partner::GameAnalytics: return "gameAnalytics";
    case Partner::Adjust: return "adjust";
    }
    return "";
}

/// The switches of the settings in use, read once per settings file (a bad field is reported once).
const std::array<bool, kAll.size()>& Switches() {
    // Differs from the store's first generation, 1, so the first call reads the section.
    static unsigned generation = ~0u;
    static std::array<bool, kAll.size()> on{};
    if (generation != ServicesSettings::Generation()) {
        generation = ServicesSettings::Generation();
        auto section = ServicesSettings::Section("partners");
        section.WarnUnknown({"admob", "applovinMax", "firebase", "gameAnalytics", "adjust"});
        for (std::size_t i = 0; i < kAll.size(); ++i) on[i] = section.Flag(Key(kAll[i]), true);
    }
    return on;
}
} // namespace

bool Partners::Enabled(Partner partner) { return Switches()[std::size_t(partner)]; }

// Compares without regard to case, so "GameAnalytics" matches the key "gameAnalytics". A name that
// matches no key falls through to true, so a misspelt service counts as switched on.
bool Partners::Receives(std::string_view service) {
    // The settings keys are the services' names with a lower-case first letter.
    for (Partner p : kAll) {
        const std::string_view key = Key(p);
        const bool same = key.size() == service.size() &&
                          std::equal(key.begin(), key.end(), service.begin(), [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                          });
        if (same) return Enabled(p);
    }
    return true;
}

std::string_view Partners::DisplayName(Partner partner) {
    switch (partner) {
    case Partner::AdMob: return "Google AdMob";
    case Partner::AppLovinMax: return "AppLovin MAX";
    case Partner::Firebase: return "Google Firebase";
    case Partner::GameAnalytics: return "GameAnalytics";
    case Partner::Adjust: return "Adjust";
    }
    return "";
}

std::vector<Partner> Partners::EnabledList() {
    std::vector<Partner> out;
    for (Partner p : kAll)
        if (Enabled(p)) out.push_back(p);
    return out;
}

} // namespace platform
