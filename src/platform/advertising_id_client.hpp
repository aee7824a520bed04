#pragma once
#include <string>

namespace platform {

/// The phone's advertising-identifier service (stand-in): one random identifier for the device,
/// made on first use and kept in the player store ("#_AdvertisingId"), until the user resets it.
/// The "device" settings section's "advertisingId": "unavailable" plays a phone without the
/// service; every call then throws, as the real client does.
class AdvertisingIdClient {
public:
    struct Info {
        /// Lowercase 8-4-4-4-12 hexadecimal, a random (version 4) UUID.
        std::string id;
    };
    /// The device's identifier, made now if there is none yet. Throws std::runtime_error when
    /// the service is unavailable.
    static Info GetAdvertisingIdInfo();
    /// Replaces the identifier by a new random one and returns it; throws like the call above.
    static std::string ResetAdvertisingId();
    /// "ab12...7f3e" style: enough to tell two identifiers apart in a log, never the whole one.
    static std::string Masked(const std::string& id);
};

} // namespace platform
