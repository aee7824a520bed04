#pragma once
#include <string>
#include <string_view>

namespace platform::max {

/// What the mediation network says about one ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;    ///< "INTER", "REWARDED", "BANNER", "MREC"
    std::string NetworkName; ///< the network that served it
    double Revenue = 0;      ///< US dollars
};

enum class ErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
};

std::string_view ErrorCodeName(ErrorCode code);
/// The code of a number from the settings; Unspecified for numbers without a name.
ErrorCode ErrorCodeOf(int number);

struct ErrorInfo {
    ErrorCode Code = ErrorCode::Unspecified;
    std::string Message;
};

struct Reward {
    std::string Label = "Reward";
    int Amount = 1;
};

struct SdkConfiguration {
    bool IsSuccessfullyInitialized = true;
};

/// Named places of banner and MRec views.
enum class AdViewPosition { TopCenter, BottomCenter };

inline std::string_view AdViewPositionName(AdViewPosition p) {
    return p == AdViewPosition::TopCenter ? "TopCenter" : "BottomCenter";
}

/// The name on the stand-in's test ads.
inline constexpr const char* kNetworkName = "AppLovin MAX";

} // namespace platform::max
