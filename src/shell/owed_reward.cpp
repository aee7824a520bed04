/*
 * Keeps won coins as a debt per mode in PlayerPrefs until they are paid. Record writes the debt,
 * Grant turns it into gold and removes it, and Clear drops it unpaid. GrantPendingAtLaunch pays
 * what is still recorded, so it has to run before a new win can record a debt of its own.
 */
#include "shell/owed_reward.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shell/game_data_handler.hpp"

namespace game {
using engine::PlayerPrefs;
using engine::PrefChange;

namespace {
bool Known(std::string_view mode) {
    return std::find(std::begin(OwedReward::Modes), std::end(OwedReward::Modes), mode) != std::end(OwedReward::Modes);
}

void RefreshCoins() {
    if (auto data = GameDataHandler::instance) data->GetGoldValue();
}
} // namespace

std::string OwedReward::Key(std::string_view mode) { return KeyPrefix + std::string(mode); }

void OwedReward::Record(std::string_view mode, int amount, std::span<const PrefChange> alongside) {
    // A mode outside the list would be recorded but never paid at launch.
    if (!Known(mode)) engine::Log::Error("owed reward: unknown mode \"" + std::string(mode) + "\"");
    std::vector<PrefChange> changes(alongside.begin(), alongside.end());
    changes.push_back({Key(mode), std::max(amount, 0)});
    PlayerPrefs::Apply(changes);
}

int OwedReward::Owed(std::string_view mode) { return std::max(PlayerPrefs::GetInt(Key(mode), 0), 0); }

void OwedReward::Grant(std::string_view mode, int amount) {
    const int gold = engine::AddSaturated(PlayerPrefs::GetInt(GameDataHandler::GoldValue, 0), std::max(amount, 0));
    // The empty value deletes the record. Written separately, a kill between the two changes could
    // pay the debt again at the next launch or lose it.
    PlayerPrefs::Apply({{GameDataHandler::GoldValue, gold}, {Key(mode), std::nullopt}});
    RefreshCoins();
}

void OwedReward::Clear(std::string_view mode) { PlayerPrefs::DeleteKey(Key(mode)); }

int OwedReward::GrantPendingAtLaunch() {
    int paid = 0;
    for (std::string_view mode : Modes) {
        // Tests for the key rather than a positive amount, so a record of 0 is removed by Grant
        // too.
        if (!PlayerPrefs::HasKey(Key(mode))) continue;
        const int owed = Owed(mode);
        Grant(mode, owed);
        paid = engine::AddSaturated(paid, owed);
        engine::Log::Info("owed reward: paid " + std::to_string(owed) + " coins won in the last " + std::string(mode) +
                          " level");
    }
    return paid;
}

} // namespace game
