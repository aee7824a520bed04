#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/perks_manager.hpp"
#include "platform/remote_config.hpp"
#include "platform/services_settings.hpp"
#include "puzzle/styles/emoji_button_3connect_pair_handler.hpp"
#include "shell/mission_data_manager.hpp"
#include "support/test_game.hpp"

namespace scenario {

/// The game scene of a returning player, started straight into a level, with the moves a
/// player makes on the board.
class MainModeScene : public ::testing::Test {
protected:
    static constexpr int kGameArea = 1;
    testing_support::TestGame game;

    void SetUp() override { game::GameplayManager::ShouldStartGameplay = false; }
    void TearDown() override { game::GameplayManager::ShouldStartGameplay = false; }

    /// A fresh launch of a player on `level` whose game scene starts the level at once.
    void StartLevel(int level, int gold = 10000, int hints = 5, int autoSolvers = 5) {
        engine::World::Reset();
        engine::PlayerPrefs::SetInt("IniSystemsValues", 1);
        engine::PlayerPrefs::SetInt("_Level", level);
        engine::PlayerPrefs::SetInt("Gold_", gold);
        engine::PlayerPrefs::SetInt("Hint_", hints);
        engine::PlayerPrefs::SetInt("AutoSolver_", autoSolvers);
        game::GameplayManager::ShouldStartGameplay = true;
        game.LoadScene(kGameArea);
        game.Frames(2);
    }

    /// A fresh launch of a player on `level` with `gold` coins, to the menu (no level started).
    void LaunchToMenu(int level, int gold = 10000) {
        engine::World::Reset();
        engine::PlayerPrefs::SetInt("IniSystemsValues", 1);
        engine::PlayerPrefs::SetInt("_Level", level);
        engine::PlayerPrefs::SetInt("Gold_", gold);
        game::GameplayManager::ShouldStartGameplay = false;
        game.LoadScene(kGameArea);
        game.Frames(2);
    }

    game::GameplayManager& Gm() { return *game::GameplayManager::instance; }
    game::PerksManager& Perks() { return *game::PerksManager::instance; }
    game::EmojiButtonSpawnerManager& Spawner() { return *game::EmojiButtonSpawnerManager::instance; }
    int Rows() { return Spawner().NumberOfPairsSpwaned; }
    game::EmojiButtonData& Left(int row) { return *Spawner().EmojiButtonPairObjects[size_t(row)]->EmojiLeftButton; }
    game::EmojiButtonData& Right(int row) { return *Spawner().EmojiButtonPairObjects[size_t(row)]->EmojiRightButton; }
    int PartnerRow(int leftRow) {
        for (int r = 0; r < Rows(); ++r)
            if (Right(r).myId == Left(leftRow).myId) return r;
        return -1;
    }
    int Gold() { return engine::PlayerPrefs::GetInt("Gold_"); }

    /// Drags from a button to another through the free middle channel, as a player would.
    void Link(game::EmojiButtonData& a, game::EmojiButtonData& b) {
        engine::Vector2 p = game.CentreOf(a.gameObject().Path()), q = game.CentreOf(b.gameObject().Path());
        game.PressAt(p);
        for (engine::Vector2 w : {engine::Vector2{540, p.y}, engine::Vector2{540, q.y}}) game.MoveTo(w);
        for (int i = 0; i < 10; ++i) game.MoveTo(q);
        game.ReleaseAt(q);
        game.Frames(2);
    }
    /// Levels 2 and 3 keep the board under an introduction until its help is pressed.
    void PassIntroduction() {
        if (!game.IsActive("PerksTutorialBaseBlack")) return;
        game.Click(game.IsActive("AutoSolverBtn") ? "AutoSolverBtn" : "HintBtn");
    }
    void WinBoard() {
        PassIntroduction();
        for (int r = 0; r < Rows(); ++r)
            if (!Left(r).IsPaired) Link(Left(r), Right(PartnerRow(r)));
    }
    /// Links the first two left emoji to each other's partner and the rest rightly.
    void LoseBoard() {
        PassIntroduction();
        Link(Left(0), Right(PartnerRow(1)));
        Link(Left(1), Right(PartnerRow(0)));
        for (int r = 2; r < Rows(); ++r) Link(Left(r), Right(PartnerRow(r)));
    }
    /// The first authored level of `style` (with or without its tutorial).
    int LevelOf(game::MissionType style, bool tutorial) {
        engine::World::Reset();
        game.LoadScene(kGameArea);
        game.Frames(1);
        auto& list = game::MissionDataManager::instance->AllMissionsSet;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].LevelData.myMissionType == style && list[i].LevelData.ShowSpecialTutorial == tutorial) return int(i) + 1;
        ADD_FAILURE() << "no level of style " << int(style);
        return 1;
    }
    /// Where the object is on the screen (tiles share names, so not by path).
    engine::Vector2 At(engine::GameObject& g) { return *engine::EventSystem::ScreenPointOf(g); }

    // The three-connect board.
    game::EmojiButton3ConnectData* Find(int column, int id) {
        for (auto& row : Spawner().ToUseRows3Connect()) {
            game::EmojiButton3ConnectData* b = column == 0   ? row->EmojiLeftButton.get()
                                               : column == 1 ? row->EmojiMidButton.get()
                                                             : row->EmojiRightButton.get();
            if (b->myId == id) return b;
        }
        return nullptr;
    }
    /// One drag from a left emoji through a middle one to a right one.
    void Chain(game::EmojiButton3ConnectData* l, game::EmojiButton3ConnectData* m, game::EmojiButton3ConnectData* r) {
        using engine::Vector2;
        Vector2 a = At(l->gameObject()), b = At(m->gameObject()), c = At(r->gameObject());
        game.PressAt(a);
        for (Vector2 p : {Vector2{a.x + 170, a.y}, Vector2{a.x + 170, b.y}, b, b, Vector2{b.x + 170, b.y}, Vector2{b.x + 170, c.y}, c, c})
            game.MoveTo(p);
        // Held past the board's hold time, so the release empties the hand for the next chain.
        for (int i = 0; i < 14; ++i) game.MoveTo(c);
        game.ReleaseAt(c);
        game.Frames(2);
    }

    bool WaitFor(const std::string& object, float seconds = 4) {
        return game.RunUntil([&] { return game.IsActive(object); }, seconds);
    }
    /// The values a text shows, frame by frame for `seconds`, each change once.
    std::vector<std::string> Watch(const std::string& object, float seconds) {
        std::vector<std::string> seen;
        for (float t = 0; t <= seconds; t += testing_support::TestGame::kFrame) {
            std::string v = game.TextOf(object);
            if (seen.empty() || seen.back() != v) seen.push_back(v);
            game.Frames(1);
        }
        return seen;
    }
};

/// The game scene with the store in a data folder of the test's own (per test and process, so the
/// same test run by another build at the same moment does not share it), healthy services, and the
/// services' and server's defaults back at the end.
class MainModeOnDisk : public MainModeScene {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        MainModeScene::SetUp();
        dir = std::filesystem::temp_directory_path() /
              (std::string("linkmoji_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        platform::ServicesSettings::UseJson(nlohmann::json::object());
    }
    void TearDown() override {
        engine::World::Reset();
        engine::PlayerPrefs::UseMemory();
        std::filesystem::remove_all(dir);
        platform::ServicesSettings::UseDefaultFile();
        platform::RemoteConfig::UseDefaultServerFile();
        MainModeScene::TearDown();
    }
};

/// "first, first + step, …" up to below `end`, then `end`.
inline std::vector<std::string> Counting(int first, int step, int end) {
    std::vector<std::string> out;
    for (int v = first; v < end; v += step) out.push_back(std::to_string(v));
    out.push_back(std::to_string(end));
    return out;
}

} // namespace scenario
