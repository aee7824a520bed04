#include "mediation/video_payouts.hpp"

#include <array>
#include <memory>
#include <utility>

#include "engine/core/event.hpp"

namespace TorvexMediation {

namespace {
// Owner-bound subscriptions: a scene's payouts drop out as its objects are destroyed, so a video
// finished after a scene change pays nothing instead of reaching a destroyed screen.
std::array<engine::Event<>, kVideoTypeCount>& Table() {
    static std::array<engine::Event<>, kVideoTypeCount> table;
    return table;
}

struct BalanceReader {
    std::weak_ptr<const engine::Object> owner;
    std::function<long long()> read;
    bool Alive() const {
        auto o = owner.lock();
        return o && !o->IsDestroyed() && read;
    }
};
BalanceReader& Reader() {
    static BalanceReader reader;
    return reader;
}

bool InRange(VideoType type) { return int(type) >= 0 && int(type) < kVideoTypeCount; }
} // namespace

void VideoPayouts::Register(VideoType type, const engine::Object& owner, std::function<void()> pay) {
    if (InRange(type)) Table()[size_t(type)].Subscribe(owner, std::move(pay));
}

bool VideoPayouts::Registered(VideoType type) { return InRange(type) && !Table()[size_t(type)].Empty(); }

bool VideoPayouts::Pay(VideoType type) {
    if (!Registered(type)) return false;
    Table()[size_t(type)].Invoke();
    return true;
}

void VideoPayouts::RegisterBalance(const engine::Object& owner, std::function<long long()> read) {
    // The store the game reads is the first one made, so the payouts are measured on the same one.
    if (Reader().Alive()) return;
    Reader() = {owner.weak_from_this(), std::move(read)};
}

long long VideoPayouts::Balance() { return Reader().Alive() ? Reader().read() : 0; }

} // namespace TorvexMediation
