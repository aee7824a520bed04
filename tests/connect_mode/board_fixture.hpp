/*
 * Gives connect-mode tests a G3BoardGenerator with its notifications recorded, and lets them play
 * by cell index instead of by position. Load puts a single level into the shared Configs table and
 * starts it, Draw and DragOn turn cell indices into touches, and PathFrom reads the resulting
 * links back as text. The recorded counts and lists accumulate until a test resets them.
 */
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "connect_mode/configs.hpp"
#include "connect_mode/g3_board_generator.hpp"
#include "engine/core/log.hpp"

namespace game::testing {

/// The 5 × 5 board that the novice guide is written for.
inline constexpr const char* kGuideMaps =
    "[[3,7],[3,6],[3,5],[3,4],[3,3],[3,8],[2,2],[2,3],[2,0],[3,2],[3,0],[2,1],[4,0],"
    "[3,0],[3,1],[1,0],[2,0],[4,1],[4,0],[1,0],[1,5],[1,4],[1,3],[1,2],[1,1]]";

/// A model with every notification recorded, and helpers that touch cells by index.
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        model.DoReloadMapsHandle.Subscribe([this] { ++reloads; });
        model.DoRefreshHandle.Subscribe([this] { ++refreshes; });
        model.DoAddBlockHandle.Subscribe([this](int i) { added.push_back(i); });
        model.DoRemoveBlockHandle.Subscribe([this](int i) { removed.push_back(i); });
        // IsGameWon is set here by the handler, so tests that read it after a win rely on this
        // subscription.
        model.DoShowVictoryHandle.Subscribe([this] {
            ++victories;
            // What the view's victory display does.
            model.isCanClick = false;
            model.IsGameWon = true;
        });
        model.DoPlayHandAnimationHandle.Subscribe([this](int step) { hands.push_back(step); });
        model.DoStopHandAnimationHandle.Subscribe([this] { ++handStops; });
    }
    // The table is static and would otherwise carry its levels into the next test.
    void TearDown() override { Configs::TG00301.clear(); }

    // Adds the level straight to the table, without the checks of Configs::LoadFromText. The key
    // and the record must carry the same id, and the level must be in place before the game
    // starts.
    void Load(const std::string& maps, int row, int col, int target, int id = 7) {
        Configs::TG00301.clear();
        Configs::TG00301.Add(std::to_string(id), LevelModel{id, 0, 0, 0, row, col, target, maps, 0});
        model.StartNewGame(id);
        Forget();
    }
    void LoadGuideBoard() { Load(kGuideMaps, 5, 5, 4); }

    // Drops the block and refresh records that starting a level may leave. Reloads, victories and
    // hand animations keep counting.
    void Forget() {
        added.clear();
        removed.clear();
        refreshes = 0;
    }

    /// Centre of a cell in board-local units.
    engine::Vector2 At(int index) const {
        const int r = model.GetRow(index), c = model.GetCol(index);
        // The 0.5 moves from a cell's corner to its middle. Rows grow downwards while y grows
        // upwards, so the row offset is subtracted and row 0 is at the top.
        return {-282.5f + (float(c) + 0.5f) * model.Cell_width(), 282.5f - (float(r) + 0.5f) * model.Cell_height()};
    }
    /// Touch down on `start`, then one drag step onto each cell in turn; returns the anchor.
    int Draw(int start, std::initializer_list<int> cells) {
        int anchor = model.CheckClickPos(At(start));
        EXPECT_NE(anchor, -1) << "touch on " << start;
        return DragOn(anchor, cells);
    }
    // A step answered with -1 leaves the anchor where it was, so the next cell is tried from the
    // last accepted one.
    int DragOn(int anchor, std::initializer_list<int> cells) {
        for (int cell : cells) {
            const int r = model.CheckDropPos(anchor, At(cell));
            if (r != -1) anchor = r;
        }
        return anchor;
    }

    /// The path from cell `head` along its successors, as "19>24>23".
    std::string PathFrom(int head) const {
        std::string s = std::to_string(head);
        int cur = head;
        // A path cannot hold more cells than the board, so this bound ends the walk even if the
        // links form a ring.
        for (size_t guard = 0; guard < model.Maps().size(); ++guard) {
            const Color_Node& n = model.Maps()[size_t(cur)];
            if (!n.HasSuccessor()) break;
            const Color_Node& next = model.Maps()[size_t(n.next)];
            // Each link is stored on both cells, so following `next` also checks that `per` leads
            // back.
            EXPECT_EQ(next.per, cur) << "links of " << cur << " and " << n.next << " disagree";
            cur = n.next;
            s += '>';
            s += std::to_string(cur);
        }
        return s;
    }
    const Color_Node& Cell(int index) const { return model.Maps()[size_t(index)]; }

    G3BoardGenerator model;
    std::vector<int> added, removed, hands;
    int reloads = 0, refreshes = 0, victories = 0, handStops = 0;
};

} // namespace game::testing
