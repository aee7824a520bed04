#include "shell/game_data_handler.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace game {
using engine::PlayerPrefs;

engine::Ref<GameDataHandler> GameDataHandler::instance;

namespace {
int Change(const char* key, int delta) {
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + delta);
    return PlayerPrefs::GetInt(key, 0);
}
} // namespace

void GameDataHandler::Awake() {
    if (!instance) instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void GameDataHandler::Start() { Seed(); }

void GameDataHandler::Seed() {
    if (m_seeded) return;
    m_seeded = true;
    if (PlayerPrefs::GetInt(ini_system_values, 0) == 0) {
        PlayerPrefs::SetInt(ini_system_values, 1);
        PlayerPrefs::SetInt(GoldValue, StartingGold);
        CurrentGold = PlayerPrefs::GetInt(GoldValue, 0);
        PlayerPrefs::SetInt(AutoSolverValue, StartingAutoSolver);
        CurrentAutoSolver = PlayerPrefs::GetInt(AutoSolverValue, 0);
        PlayerPrefs::SetInt(HintValue, StartingHint);
        CurrentHint = PlayerPrefs::GetInt(HintValue, 0);
        CurrentLevelNumber = 1;
        PlayerPrefs::SetInt(LevelNumber, 1);
    } else {
        CurrentLevelNumber = PlayerPrefs::GetInt(LevelNumber, 0);
    }
    CurrentGold = PlayerPrefs::GetInt(GoldValue, 0);
    CurrentAutoSolver = PlayerPrefs::GetInt(AutoSolverValue, 0);
    CurrentHint = PlayerPrefs::GetInt(HintValue, 0);
}

void GameDataHandler::AddGoldValue(int amount) { CurrentGold = Change(GoldValue, amount); }
void GameDataHandler::SubGoldValue(int amount) { CurrentGold = Change(GoldValue, -amount); }

bool GameDataHandler::CheckAndSubGoldValue(int amount) {
    if (PlayerPrefs::GetInt(GoldValue, 0) - amount < 0) return false;
    SubGoldValue(amount);
    return true;
}

int GameDataHandler::GetGoldValue() { return CurrentGold = PlayerPrefs::GetInt(GoldValue, 0); }
void GameDataHandler::AddAutoSolverValue(int amount) { CurrentAutoSolver = Change(AutoSolverValue, amount); }
void GameDataHandler::SubAutoSolverValue(int amount) { CurrentAutoSolver = Change(AutoSolverValue, -amount); }
int GameDataHandler::GetAutoSolverValue() { return CurrentAutoSolver = PlayerPrefs::GetInt(AutoSolverValue, 0); }
void GameDataHandler::AddHintValue(int amount) { CurrentHint = Change(HintValue, amount); }
void GameDataHandler::SubHintValue(int amount) { CurrentHint = Change(HintValue, -amount); }
int GameDataHandler::GetHintValue() { return CurrentHint = PlayerPrefs::GetInt(HintValue, 0); }

void GameDataHandler::SetCurrentLevel(int level) {
    CurrentLevelNumber = level;
    PlayerPrefs::SetInt(LevelNumber, level);
}

void GameDataHandler::ExitGame() { engine::Application::Quit(); }

} // namespace game
