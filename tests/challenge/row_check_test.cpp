/*
 * Checks how EmojiButton5ConnectPairHandler::CheckPairs judges one row of linked buttons and which
 * ends it marks as wrong. The fixture starts with correct links throughout, and a test then
 * redirects some with Link before asking rows for their verdict. Marks are left on the buttons and
 * are shared between rows, so checking one row can mark a button that belongs to another.
 */
#include <gtest/gtest.h>

#include "challenge/emoji_button_5connect_pair_handler.hpp"
#include "engine/core/game_object.hpp"
#include "support/test_game.hpp"

using namespace engine;
using namespace game;

namespace {

/// A five-column board built by hand: row r holds chain r in every column; links are made
/// directly so each case shows one arrangement of right and wrong links.
class RowCheck : public ::testing::Test {
protected:
    testing_support::TestGame game;
    static constexpr int kN = 4;
    EmojiButton5ConnectPairHandler* rows[kN] = {};
    EmojiButton5ConnectData* b[kN][5] = {};

    void SetUp() override {
        for (int r = 0; r < kN; ++r) {
            auto& row = GameObject::Create("Row" + std::to_string(r));
            rows[r] = &row.AddComponent<EmojiButton5ConnectPairHandler>();
            for (int c = 0; c < 5; ++c) {
                auto& o = GameObject::Create("B" + std::to_string(r) + std::to_string(c), row);
                b[r][c] = &o.AddComponent<EmojiButton5ConnectData>();
                b[r][c]->myId = r;
                b[r][c]->mySide = c;
                // The outer columns have a neighbour on one side only.
                b[r][c]->IsEdge = c == 0 || c == 4;
            }
            rows[r]->EmojiLeftButton = b[r][0];
            rows[r]->EmojiLeftMidButton = b[r][1];
            rows[r]->EmojiMidButton = b[r][2];
            rows[r]->EmojiRightMidButton = b[r][3];
            rows[r]->EmojiRightButton = b[r][4];
        }
        // Runs after the rows are complete, since Link may reach into a row other than its own.
        for (int r = 0; r < kN; ++r)
            for (int c = 0; c < 4; ++c) Link(r, c, r);
    }
    /// Links row `r`'s button in column `c` to row `to`'s button in column c + 1.
    void Link(int r, int c, int to) {
        // Overwrites both ends of the new link but does not clear the former partners. After
        // Link(0, 2, 1), b[0][3] still names b[0][2] as its left partner until Link(1, 2, 0)
        // replaces it, so swaps are made in pairs.
        b[r][c]->IsPairedToRight = b[to][c + 1];
        b[r][c]->IsPairedRight = true;
        b[to][c + 1]->IsPairedToLeft = b[r][c];
        b[to][c + 1]->IsPairedLeft = true;
    }
    int Marks() {
        // Each bool adds 0 or 1, so a button wrong on both sides counts twice.
        int n = 0;
        for (auto& row : b)
            for (auto* x : row) n += x->IsWrongLeft + x->IsWrongRight;
        return n;
    }
};

TEST_F(RowCheck, RightChainsPassUnmarked) {
    for (auto* row : rows) EXPECT_TRUE(row->CheckPairs());
    EXPECT_EQ(Marks(), 0);
}

TEST_F(RowCheck, ASwapBetweenTheMiddleColumnsIsMarkedOnBothEndsOfBothLinks) {
    Link(0, 2, 1);
    Link(1, 2, 0);
    EXPECT_FALSE(rows[0]->CheckPairs());
    EXPECT_FALSE(rows[1]->CheckPairs());
    EXPECT_TRUE(b[0][2]->IsWrongRight && b[1][3]->IsWrongLeft);
    EXPECT_TRUE(b[1][2]->IsWrongRight && b[0][3]->IsWrongLeft);
    // Two wrong links with two ends each give 4 marks, so checking the second row neither adds a
    // mark elsewhere nor removes one.
    EXPECT_EQ(Marks(), 4);
}

TEST_F(RowCheck, ARowStopsAtItsFirstFailingButtonLeavingLaterWrongLinksUnmarked) {
    // Rows 2 and 3 swapped at both ends: 0–1 and 3–4.
    Link(2, 0, 3);
    Link(3, 0, 2);
    Link(2, 3, 3);
    Link(3, 3, 2);
    EXPECT_FALSE(rows[2]->CheckPairs());
    // After the swap, b[2][1] has b[3][0] as its left partner, and the mark falls on both of them.
    EXPECT_TRUE(b[2][1]->IsWrongLeft && b[3][0]->IsWrongRight) << "found from column 1, whose left link is wrong";
    EXPECT_FALSE(b[2][3]->IsWrongRight) << "the row stopped before column 3";
    EXPECT_FALSE(b[2][4]->IsWrongLeft);
    EXPECT_FALSE(b[3][4]->IsWrongLeft) << "row 2 never reached the last column";
}

TEST_F(RowCheck, TheLastColumnChecksOnlyItsLeftLinkAndASpareButtonPasses) {
    Link(0, 3, 1);
    Link(1, 3, 0);
    b[2][4]->gameObject().SetActive(false); // a four-chain row's spare position
    // Column 3 becomes the row's end: its right link is removed and it is flagged as an edge, as
    // in a row of four.
    b[2][3]->IsPairedToRight = nullptr;
    b[2][3]->IsPairedRight = false;
    b[2][3]->IsEdge = true;
    EXPECT_TRUE(rows[2]->CheckPairs());
    EXPECT_FALSE(rows[0]->CheckPairs());
    // Row 0's button in column 3 now leads to row 1's last button, so the mark crosses rows.
    EXPECT_TRUE(b[0][3]->IsWrongRight && b[1][4]->IsWrongLeft);
    EXPECT_FALSE(b[0][4]->IsWrongRight) << "an edge has no right side to mark";
}

} // namespace
