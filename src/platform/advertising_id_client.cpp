#include "platform/advertising_id_client.hpp"

#include <random>
#include <stdexcept>

#include "engine/prefs/player_prefs.hpp"
#include "platform/services_settings.hpp"

namespace platform {

namespace {
constexpr const char* kStoredId = "#_AdvertisingId";

void RequireService() {
    auto device = ServicesSettings::Section("device");
    device.WarnUnknown({"advertisingId"});
    if (device.Choice("advertisingId", "available", {"available", "unavailable"}) == "unavailable")
        throw std::runtime_error("Google Play services is not available on this device");
}

std::string NewId() {
    // From the system's entropy, never the game's seeded generator: two installations must not
    // share an identifier because they were started with the same seed.
    std::random_device rd;
    std::uniform_int_distribution<int> nibble(0, 15);
    const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            id += '-';
        else if (i == 14)
            id += '4'; // version 4: random
        else if (i == 19)
            id += hex[8 + nibble(rd) % 4]; // the RFC 4122 variant
        else
            id += hex[nibble(rd)];
    }
    return id;
}

bool WellFormed(const std::string& id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        if (dash != (c == '-')) return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}
} // namespace

AdvertisingIdClient::Info AdvertisingIdClient::GetAdvertisingIdInfo() {
    RequireService();
    std::string id = engine::PlayerPrefs::GetString(kStoredId, "");
    // A stored value that is not an identifier (a damaged or hand-edited store) is replaced, so
    // the networks are never handed garbage.
    if (!WellFormed(id)) {
        id = NewId();
        engine::PlayerPrefs::SetString(kStoredId, id);
    }
    return Info{id};
}

std::string AdvertisingIdClient::ResetAdvertisingId() {
    RequireService();
    const std::string old = engine::PlayerPrefs::GetString(kStoredId, "");
    std::string id;
    do id = NewId();
    while (id == old);
    engine::PlayerPrefs::SetString(kStoredId, id);
    return id;
}

std::string AdvertisingIdClient::Masked(const std::string& id) {
    if (id.size() < 12) return std::string(id.size(), '*');
    return id.substr(0, 4) + "..." + id.substr(id.size() - 4);
}

} // namespace platform
