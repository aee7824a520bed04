#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include "connect_mode/configs.hpp"
#include "connect_mode/connect_game_manager.hpp"
#include "connect_mode/g3_board_generator.hpp"
#include "connect_mode/g3_board_manager.hpp"
#include "connect_mode/level_check.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "support/test_game.hpp"

namespace scenario {

/// The connect scene of a returning player, with the moves a player makes on the board.
class ConnectScene : public ::testing::Test {
protected:
    static constexpr int kConnect = 3;
    static constexpr const char* kIndex = game::ConnectGameManager::LevelString;
    testing_support::TestGame game;
    std::filesystem::path contentDir;

    void SetUp() override { game::GameplayManager::ShouldStartGameplay = false; }
    void TearDown() override {
        game::GameplayManager::ShouldStartGameplay = false;
        engine::Resources::SetContentRoot(LINKMOJI_CONTENT_DIR);
        if (!contentDir.empty()) std::filesystem::remove_all(contentDir);
    }

    /// The shipped level records, one JSON text each, in file order.
    static std::vector<std::string> ShippedRecords() {
        std::ifstream in(std::string(LINKMOJI_CONTENT_DIR) + "/Config/G00301");
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] != '{') continue;
            if (line.back() == ',') line.pop_back();
            out.push_back(line);
        }
        return out;
    }

    /// Plays with a level file of these records (the rest of the content is the shipped one).
    void UseLevelFile(const std::vector<std::string>& records) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        contentDir = std::filesystem::temp_directory_path() / (std::string("linkmoji_connect_") + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(contentDir);
        std::filesystem::create_directories(contentDir / "Config");
        for (const auto& entry : std::filesystem::directory_iterator(LINKMOJI_CONTENT_DIR))
            if (entry.path().filename() != "Config")
                std::filesystem::create_directory_symlink(entry.path(), contentDir / entry.path().filename());
        std::ofstream out(contentDir / "Config" / "G00301");
        out << "[\n";
        for (std::size_t i = 0; i < records.size(); ++i) out << records[i] << (i + 1 < records.size() ? ",\n" : "\n");
        out << "]\n";
        out.close();
        engine::Resources::SetContentRoot(contentDir);
    }

    /// A launch into the connect scene with this stored index (none: a first start).
    void Start(std::optional<int> storedIndex, int gold = 10000) {
        engine::World::Reset();
        engine::PlayerPrefs::SetInt("IniSystemsValues", 1);
        engine::PlayerPrefs::SetInt("Gold_", gold);
        if (storedIndex) engine::PlayerPrefs::SetInt(kIndex, *storedIndex);
        game.LoadScene(kConnect);
        Settle();
    }
    /// The game started again on the same store, as after it was killed.
    void Relaunch() {
        engine::World::Reset();
        game.LoadScene(kConnect);
        Settle();
    }
    /// Lets the board scale in.
    void Settle() { game.Frames(40); }

    game::ConnectGameManager& Gm() { return *game::ConnectGameManager::instance; }
    game::G3BoardGenerator& Model() { return *game::G3BoardGenerator::GetInstance(); }
    game::G3BoardManager& View() { return *game.Object("gameBox").GetComponent<game::G3BoardManager>(); }
    int Stored() { return engine::PlayerPrefs::GetInt(kIndex, -100); }
    int Gold() { return engine::PlayerPrefs::GetInt("Gold_"); }

    /// The screen point of a cell's centre.
    engine::Vector2 Cell(int index) {
        auto p = engine::EventSystem::ScreenPointOf(View().m_maps[std::size_t(index)]->gameObject());
        EXPECT_TRUE(p.has_value());
        return p.value_or(engine::Vector2{});
    }
    /// Press on the first cell, move through the others, optionally release on the last.
    void DragThrough(const std::vector<int>& cells, bool release = true) {
        game.PressAt(Cell(cells.front()));
        for (std::size_t k = 1; k < cells.size(); ++k) game.MoveTo(Cell(cells[k]));
        if (release) game.ReleaseAt(Cell(cells.back()));
        game.Frames(1);
    }
    /// Colour c's stored solution from one dot to the other.
    std::vector<int> Solution(int colour) {
        auto lists = game::LevelCheck::SolutionLists(Model().Node_config(), Model().Row(), Model().Col(),
                                                     Model().Map_config().Target);
        std::vector<int> out;
        for (const auto& e : lists[std::size_t(colour - 1)]) out.push_back(e.index);
        return out;
    }
    /// Draws every colour's solution except the last `leave`.
    void SolveByDrags(int leave = 0) {
        for (int c = 1; c <= Model().Map_config().Target - leave; ++c) DragThrough(Solution(c));
    }
};

} // namespace scenario
