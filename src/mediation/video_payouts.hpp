#pragma once
#include <functional>

#include "engine/core/object.hpp"
#include "mediation/video_type.hpp"

namespace TorvexMediation {

/// The operations rewarded videos pay with, registered from above: the layer that owns a
/// purpose's operation registers it bound to the object that carries it, and it is withdrawn when
/// that object is destroyed (for a scene's object, when the scene ends). The ad layer itself knows
/// no game operation.
class VideoPayouts {
public:
    /// Pays `type` by calling `pay` while `owner` lives.
    static void Register(VideoType type, const engine::Object& owner, std::function<void()> pay);
    /// Calls the payout registered for `type`; false when no live owner registered one (or `type`
    /// is outside the purposes).
    static bool Pay(VideoType type);
    /// Whether a live owner has a payout registered for `type`.
    static bool Registered(VideoType type);

    /// The player's coins as the payouts change them; the first live reader registered is used.
    static void RegisterBalance(const engine::Object& owner, std::function<long long()> read);
    /// The player's coins now (0 without a live reader).
    static long long Balance();
};

} // namespace TorvexMediation
