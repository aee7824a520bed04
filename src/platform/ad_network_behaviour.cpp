/*
 * Turns the "ads" settings into typed values that the ad code asks for through
 * AdsBehaviour::Current(). Current() rebuilds its cached copy when the settings generation
 * changes; ReadNetwork fills one network and ReadFormat one ad format, with Sub stepping down into
 * the nested sections. A load then passes its format's values through AsTheNetworkAllows, so that
 * being offline overrides the settings.
 */
#include "platform/ad_network_behaviour.hpp"

#include "platform/network.hpp"
#include "platform/services_settings.hpp"

namespace platform {

namespace {
// The end check must come before is_object(), since an end iterator can't be read. A field that is
// absent or not an object becomes an empty section, so the reads below it find nothing set and use
// their fallbacks.
SettingsSection Sub(const SettingsSection& parent, std::string_view field) {
    const auto& raw = parent.raw();
    auto it = raw.find(field);
    nlohmann::json fields = it != raw.end() && it->is_object() ? *it : nlohmann::json::object();
    return SettingsSection(ServicesSettings::SourceName(), parent.name() + "." + std::string(field), fields);
}

AdFormatBehaviour ReadFormat(const SettingsSection& s, int noFillCode, const char* noFillMessage) {
    s.WarnUnknown({"result", "loadSeconds", "errorCode", "errorMessage", "showFails", "revenue"});
    AdFormatBehaviour f;
    const std::string r = s.Choice("result", "fill", {"fill", "noFill", "error", "noAnswer"});
    f.result = r == "noFill"    ? AdFormatBehaviour::Result::NoFill
               : r == "error"   ? AdFormatBehaviour::Result::Error
               : r == "noAnswer" ? AdFormatBehaviour::Result::NoAnswer
                                 : AdFormatBehaviour::Result::Fill;
    // The fallback passed in is the member's own initial value, so this default is kept in one
    // place, the header.
    f.loadSeconds = s.Number("loadSeconds", f.loadSeconds, 0, 3600);
    const bool noFill = f.result == AdFormatBehaviour::Result::NoFill;
    // The fallback depends on the result read above. With no "errorCode" set, "noFill" gives 3 for
    // AdMob and 204 for MAX, while "error" gives 0. The cast drops a fraction, so 2.7 becomes 2.
    f.errorCode = int(s.Number("errorCode", noFill ? noFillCode : 0, -1e6, 1e6));
    f.errorMessage = s.Text("errorMessage", noFill ? noFillMessage : "Internal error.");
    f.showFails = s.Flag("showFails", false);
    f.revenue = s.Number("revenue", f.revenue, 0, 1000);
    return f;
}

AdNetworkBehaviour ReadNetwork(const SettingsSection& s, int noFillCode, const char* noFillMessage) {
    s.WarnUnknown({"initialize", "initSeconds", "banner", "mrec", "interstitial", "rewarded", "appOpen"});
    AdNetworkBehaviour n;
    const std::string start = s.Choice("initialize", "success", {"success", "throw", "noAnswer"});
    n.initialize = start == "throw"      ? AdNetworkBehaviour::Start::Throw
                   : start == "noAnswer" ? AdNetworkBehaviour::Start::NoAnswer
                                         : AdNetworkBehaviour::Start::Success;
    n.initSeconds = s.Number("initSeconds", n.initSeconds, 0, 3600);
    n.banner = ReadFormat(Sub(s, "banner"), noFillCode, noFillMessage);
    n.mrec = ReadFormat(Sub(s, "mrec"), noFillCode, noFillMessage);
    n.interstitial = ReadFormat(Sub(s, "interstitial"), noFillCode, noFillMessage);
    n.rewarded = ReadFormat(Sub(s, "rewarded"), noFillCode, noFillMessage);
    n.appOpen = ReadFormat(Sub(s, "appOpen"), noFillCode, noFillMessage);
    return n;
}
} // namespace

// The returned reference is to one static object, which a later call may overwrite after the
// settings change. Code that needs values to stay fixed, such as a load waiting for its answer,
// must copy them.
const AdsBehaviour& AdsBehaviour::Current() {
    static unsigned generation = ~0u;
    static AdsBehaviour current;
    if (generation != ServicesSettings::Generation()) {
        generation = ServicesSettings::Generation();
        SettingsSection s = ServicesSettings::Section("ads");
        s.WarnUnknown({"admob", "max", "memoryMB", "pingMs", "pingNoAnswer", "closeButtonSeconds", "appOpenCloseSeconds", "rewardedSeconds",
                       "rewardedCloseSeconds"});
        // Filled from a fresh object, so a field missing from the new settings returns to its
        // default and keeps nothing from the previous ones.
        AdsBehaviour b;
        // AdMob reports "no fill" as code 3; MAX as 204.
        b.admob = ReadNetwork(Sub(s, "admob"), 3, "No fill.");
        b.max = ReadNetwork(Sub(s, "max"), 204, "No Fill");
        // Read only when present, so that an empty optional still means "not set".
        if (s.Has("memoryMB")) b.memoryMB = s.Number("memoryMB", 4096, 0, 1 << 24);
        b.pingMs = s.Number("pingMs", b.pingMs, 0, 600000);
        b.pingNoAnswer = s.Flag("pingNoAnswer", false);
        b.closeButtonSeconds = s.Number("closeButtonSeconds", b.closeButtonSeconds, 0, 600);
        b.appOpenCloseSeconds = s.Number("appOpenCloseSeconds", b.appOpenCloseSeconds, 0, 600);
        b.rewardedSeconds = s.Number("rewardedSeconds", b.rewardedSeconds, 0, 600);
        b.rewardedCloseSeconds = s.Number("rewardedCloseSeconds", b.rewardedCloseSeconds, 0, 600);
        current = std::move(b);
    }
    return current;
}

// Works on a copy, so the shared settings stay as they are. Offline, even NoAnswer becomes an
// Error with no wait; revenue and showFails are kept. A load that was refused offline stays an
// Error when its copy is checked again online, because nothing here restores the earlier result.
AdFormatBehaviour AdFormatBehaviour::AsTheNetworkAllows(int code, const char* message) const {
    AdFormatBehaviour b = *this;
    if (Network::IsReachable()) return b;
    b.result = Result::Error;
    b.loadSeconds = 0;
    b.errorCode = code;
    b.errorMessage = message;
    return b;
}

std::string_view AdFormatResultName(AdFormatBehaviour::Result r) {
    switch (r) {
    case AdFormatBehaviour::Result::Fill: return "fill";
    case AdFormatBehaviour::Result::NoFill: return "noFill";
    case AdFormatBehaviour::Result::Error: return "error";
    case AdFormatBehaviour::Result::NoAnswer: return "noAnswer";
    }
    // Reached only if r holds a value outside the enumerators.
    return "fill";
}

} // namespace platform
