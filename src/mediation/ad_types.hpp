#pragma once
#include <cstdint>
#include <string_view>

namespace TorvexMediation {

/// Status of one ad format on one network. Loaded, Failed and TimeOut are settled.
enum class AdCallBack : std::int32_t { None = 0, Loaded = 1, Failed = 2, TimeOut = 3 };

inline bool IsSettled(AdCallBack s) { return s != AdCallBack::None; }

inline std::string_view AdCallBackName(AdCallBack s) {
    switch (s) {
    case AdCallBack::None: return "None";
    case AdCallBack::Loaded: return "Loaded";
    case AdCallBack::Failed: return "Failed";
    case AdCallBack::TimeOut: return "TimeOut";
    }
    return "None";
}

/// Which banners a screen wants.
enum class BannerType : std::int32_t { NONE = 0, SimpleBanner = 1, SqaureBanner = 2, Both = 3 };

/// Where a banner goes.
enum class BannerPosition : std::int32_t { TopCenter = 0, BottomCenter = 1 };

inline std::string_view BannerPositionName(BannerPosition p) {
    return p == BannerPosition::TopCenter ? "TopCenter" : "BottomCenter";
}

} // namespace TorvexMediation
