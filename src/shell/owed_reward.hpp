#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_backend.hpp"

namespace game {

/// Coins a won level owes the player until its win screen's button pays them. A level counts as
/// passed when its win sequence starts but pays only on the button, so the debt is kept in the store
/// in between: a kill on the win screen costs nothing, and the next launch pays the base reward once.
/// `mode` is the level type ("normal", "challange", "drag", "connect"); each mode owes at most one.
class OwedReward {
public:
    static constexpr const char* KeyPrefix = "OwedReward_";
    static constexpr std::string_view Modes[] = {"normal", "challange", "drag", "connect"};

    /// The store key holding what `mode` owes.
    static std::string Key(std::string_view mode);
    /// Records that `mode` owes `amount` coins, committed together with `alongside` (the mode's
    /// level advance), so the level is never passed without its debt nor the debt kept without it.
    static void Record(std::string_view mode, int amount, std::span<const engine::PrefChange> alongside = {});
    static void Record(std::string_view mode, int amount, std::initializer_list<engine::PrefChange> alongside) {
        Record(mode, amount, std::span<const engine::PrefChange>(alongside.begin(), alongside.size()));
    }
    /// Coins `mode` owes now; 0 when none.
    static int Owed(std::string_view mode);
    /// Pays `amount` coins (which may exceed the record: a multiplied reward) and clears the record,
    /// in one commit; refreshes the coin cache of the game data.
    static void Grant(std::string_view mode, int amount);
    /// Forgets the record without paying (the reward was paid another way).
    static void Clear(std::string_view mode);
    /// Pays every record left by an earlier run (its base reward, once) and clears it; the coins paid.
    static int GrantPendingAtLaunch();
};

} // namespace game
