#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform::admob {

/// Why a load or show failed: the network's code, message and response description.
struct AdError {
    int code = 0;
    std::string message;
    std::string responseInfo;
};

/// Revenue of one paid event.
struct AdValue {
    std::int64_t valueMicros = 0; ///< millionths of the currency unit
    std::string currencyCode = "USD";
};

struct Reward {
    double amount = 1;
    std::string type = "Reward";
};

/// One ad request; the keywords are targeting hints.
struct AdRequest {
    std::vector<std::string> keywords;
};

/// Where the network places a banner by name.
enum class AdPosition { Top = 0, Bottom = 1 };

enum class AdSize { AnchoredAdaptive, MediumRectangle };

/// The network's display name on its test ads.
inline constexpr const char* kNetworkName = "AdMob";

} // namespace platform::admob
