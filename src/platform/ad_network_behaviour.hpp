#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// How a stand-in ad network answers one ad format, from the "ads" services settings.
struct AdFormatBehaviour {
    enum class Result { Fill, NoFill, Error, NoAnswer };
    Result result = Result::Fill;
    double loadSeconds = 0.3;  ///< real seconds until the load answers
    int errorCode = 0;         ///< the network's code for an Error result
    std::string errorMessage;  ///< the network's message for an Error result
    bool showFails = false;    ///< a loaded ad fails to show
    double revenue = 0.0012;   ///< US dollars paid per impression

    /// How a load answers when it is asked for, and again when its answer arrives: as set while
    /// the phone is online; offline, a failure with the network's no-connection error (`code`,
    /// `message`), at once, whatever the settings say, as a request that cannot leave the phone.
    AdFormatBehaviour AsTheNetworkAllows(int code, const char* message) const;
};

/// How a stand-in ad network starts and answers each of its formats.
struct AdNetworkBehaviour {
    enum class Start { Success, Throw, NoAnswer };
    Start initialize = Start::Success;
    double initSeconds = 0.1; ///< real seconds until initialisation completes
    AdFormatBehaviour banner, mrec, interstitial, rewarded, appOpen;
};

/// The "ads" section of the services settings: both networks, the device and the test-ad timing.
/// A missing field behaves like a healthy network with test ads.
struct AdsBehaviour {
    AdNetworkBehaviour admob, max;
    std::optional<double> memoryMB;  ///< the device's system memory; the machine's when not set
    double pingMs = 40;              ///< round trip of one ping
    bool pingNoAnswer = false;       ///< a ping that never comes back
    double closeButtonSeconds = 2;   ///< an interstitial's close button appears after this
    double appOpenCloseSeconds = 0;  ///< an app-open ad's "Continue to app" appears after this
    double rewardedSeconds = 5;      ///< a rewarded video pays after this countdown
    double rewardedCloseSeconds = 2; ///< a rewarded video can be closed early (paying nothing) after this

    /// The settings in force now (read again when another settings file is chosen).
    static const AdsBehaviour& Current();
};

/// The no-connection errors the two networks report for a load made without a network.
inline constexpr int kAdmobNoConnectionCode = 2; ///< AdMob's network-error code
inline constexpr const char* kAdmobNoConnectionMessage = "Network Error.";
inline constexpr const char* kMaxNoConnectionMessage = "No network connection";

std::string_view AdFormatResultName(AdFormatBehaviour::Result r);

} // namespace platform
