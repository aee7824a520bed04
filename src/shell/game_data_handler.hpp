#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <string_view>

namespace game {

/// The single owner of the player's stored progress: coins, auto-solvers, hints and the current
/// main-mode level. The store is the truth; the Current… fields are caches refreshed after each
/// change. Lives for the whole run of the app.
class GameDataHandler : public engine::Component {
public:
    static engine::Ref<GameDataHandler> instance;

    static constexpr const char* ini_system_values = "IniSystemsValues";
    static constexpr const char* GoldValue = "Gold_";
    static constexpr const char* AutoSolverValue = "AutoSolver_";
    static constexpr const char* HintValue = "Hint_";
    static constexpr const char* LevelNumber = "_Level";

    int StartingGold = 10000;
    int CurrentGold = 0;
    int StartingAutoSolver = 5;
    int CurrentAutoSolver = 0;
    int StartingHint = 5;
    int CurrentHint = 0;
    int CurrentLevelNumber = -1; ///< 1-based; -1 until first set

    void Awake() override;
    void Start() override;

    void AddGoldValue(int amount);
    void SubGoldValue(int amount);
    /// Spends `amount` only when the balance covers it.
    bool CheckAndSubGoldValue(int amount);
    int GetGoldValue();
    /// The run's player data's coins (GetGoldValue), or 0 before the player data exists.
    static int GoldNow();
    void AddAutoSolverValue(int amount);
    void SubAutoSolverValue(int amount);
    int GetAutoSolverValue();
    void AddHintValue(int amount);
    void SubHintValue(int amount);
    int GetHintValue();
    int GetCurrentLevel() const { return CurrentLevelNumber; }
    void SetCurrentLevel(int level);
    void GotoNextLevel();
    /// Advances the level and records `reward` coins as owed by `mode` in one commit, so a kill
    /// before the win screen's button neither replays the level nor loses its coins.
    void PassLevel(std::string_view mode, int reward);
    /// Pays `amount` coins and clears what `mode` owed in one commit.
    void GrantOwedReward(std::string_view mode, int amount);
    void ExitGame();

private:
    bool m_seeded = false;
    void Seed();
};

} // namespace game
