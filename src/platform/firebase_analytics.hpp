#pragma once

namespace platform {

/// The analytics client's collection switch (events themselves arrive with the analytics stand-in).
class FirebaseAnalytics {
public:
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled();
};

} // namespace platform
