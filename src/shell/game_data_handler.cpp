/*
 * Keeps coins, auto-solvers, hints and the level number in PlayerPrefs, with a cached field for
 * each. A change by an amount starts from the stored value, not the cached one, and refreshes the
 * cache afterwards. Awake publishes the instance and offers the balance to the ad layer; Start
 * then seeds missing values, fills the caches and hands over to OwedReward for pending rewards.
 * Level wins go through OwedReward too, so the caches are read back from the store after it.
 */
#include "shell/game_data_handler.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/video_payouts.hpp"
#include "shell/owed_reward.hpp"

namespace game {
using engine::PlayerPrefs;

engine::Ref<GameDataHandler> GameDataHandler::instance;

namespace {
// Saturates at the int limits instead of wrapping, and returns the value read back from the store
// for the caller's cache.
int Add(const char* key, int delta) {
    PlayerPrefs::SetInt(key, engine::AddSaturated(PlayerPrefs::GetInt(key, 0), delta));
    return PlayerPrefs::GetInt(key, 0);
}
// Stops at the int limit, not at zero, so an amount above the balance leaves a negative one;
// CheckAndSubGoldValue tests for that first.
int Sub(const char* key, int amount) {
    PlayerPrefs::SetInt(key, engine::SubSaturated(PlayerPrefs::GetInt(key, 0), amount));
    return PlayerPrefs::GetInt(key, 0);
}
} // namespace

void GameDataHandler::Awake() {
    if (!instance) instance = this;
    // The ad layer measures what a rewarded video paid on the balance.
    TorvexMediation::VideoPayouts::RegisterBalance(*this, [this] { return (long long)GetGoldValue(); });
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void GameDataHandler::Start() { Seed(); }

void GameDataHandler::Seed() {
    if (m_seeded) return;
    m_seeded = true;
    // All first values go in one commit, so a kill during the first launch leaves either a seeded
    // store or an empty one. A store that has the flag but lacks a value (one written before seeding
    // was a single commit) gets that value now instead of a zero for good.
    const bool flagged = PlayerPrefs::GetInt(ini_system_values, 0) != 0;
    std::vector<engine::PrefChange> seed;
    auto missing = [&](const char* key, int value) {
        // A flagged store holding 0 coins keeps them, since the key exists; a flagged one without
        // Hint_ gets StartingHint, 5 by default. Without the flag all four are written, whatever
        // the keys hold.
        if (!flagged || !PlayerPrefs::HasKey(key)) seed.push_back({key, value});
    };
    missing(GoldValue, StartingGold);
    missing(AutoSolverValue, StartingAutoSolver);
    missing(HintValue, StartingHint);
    missing(LevelNumber, 1);
    if (!flagged) seed.push_back({ini_system_values, 1});
    PlayerPrefs::Apply(seed);

    CurrentLevelNumber = PlayerPrefs::GetInt(LevelNumber, 0);
    CurrentGold = PlayerPrefs::GetInt(GoldValue, 0);
    CurrentAutoSolver = PlayerPrefs::GetInt(AutoSolverValue, 0);
    CurrentHint = PlayerPrefs::GetInt(HintValue, 0);
    // Comes after the seed is applied: on an unflagged store the seed sets the coins outright and
    // would overwrite coins paid before it.
    OwedReward::GrantPendingAtLaunch();
}

void GameDataHandler::AddGoldValue(int amount) { CurrentGold = Add(GoldValue, amount); }
void GameDataHandler::SubGoldValue(int amount) { CurrentGold = Sub(GoldValue, amount); }

bool GameDataHandler::CheckAndSubGoldValue(int amount) {
    // With 100 coins, an amount of 100 leaves 0 and passes; 101 gives -1, so the call returns
    // false and writes nothing.
    if (engine::SubSaturated(PlayerPrefs::GetInt(GoldValue, 0), amount) < 0) return false;
    SubGoldValue(amount);
    return true;
}

int GameDataHandler::GoldNow() {
    auto data = instance;
    return data ? data->GetGoldValue() : 0;
}

int GameDataHandler::GetGoldValue() { return CurrentGold = PlayerPrefs::GetInt(GoldValue, 0); }
void GameDataHandler::AddAutoSolverValue(int amount) { CurrentAutoSolver = Add(AutoSolverValue, amount); }
void GameDataHandler::SubAutoSolverValue(int amount) { CurrentAutoSolver = Sub(AutoSolverValue, amount); }
int GameDataHandler::GetAutoSolverValue() { return CurrentAutoSolver = PlayerPrefs::GetInt(AutoSolverValue, 0); }
void GameDataHandler::AddHintValue(int amount) { CurrentHint = Add(HintValue, amount); }
void GameDataHandler::SubHintValue(int amount) { CurrentHint = Sub(HintValue, amount); }
int GameDataHandler::GetHintValue() { return CurrentHint = PlayerPrefs::GetInt(HintValue, 0); }

void GameDataHandler::GotoNextLevel() {
    SetCurrentLevel(engine::AddSaturated(PlayerPrefs::GetInt(LevelNumber, CurrentLevelNumber), 1));
}

void GameDataHandler::PassLevel(std::string_view mode, int reward) {
    const int next = engine::AddSaturated(PlayerPrefs::GetInt(LevelNumber, CurrentLevelNumber), 1);
    OwedReward::Record(mode, reward, {{LevelNumber, next}});
    CurrentLevelNumber = PlayerPrefs::GetInt(LevelNumber, next);
}

void GameDataHandler::GrantOwedReward(std::string_view mode, int amount) {
    OwedReward::Grant(mode, amount);
    CurrentGold = PlayerPrefs::GetInt(GoldValue, 0);
}

void GameDataHandler::SetCurrentLevel(int level) {
    CurrentLevelNumber = level;
    PlayerPrefs::SetInt(LevelNumber, level);
}

void GameDataHandler::ExitGame() { engine::Application::Quit(); }

} // namespace game
