// The challenge and connect boards played by keyboard alone, through replay key lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "challenge/emoji_button_5connect_pair_handler.hpp"
#include "scenarios/board_keys.hpp"
#include "scenarios/challenge_fixture.hpp"
#include "scenarios/connect_scene_fixture.hpp"

namespace scenario {
using namespace game;
using engine::GameObject;

// Plays the challenge boards with the same key helper as the main mode, on whichever of the two
// board layouts the challenge uses.
class KeyboardChallenge : public ChallengeScene {
protected:
    BoardKeys keys{game};
    BoardCursor& Cursor() {
        // Four columns use one holder, and any other count uses the five-column one. The cursor is
        // looked up on each call, so it follows the board when a test starts another challenge.
        return CursorOf(Columns() == 4 ? *Cgm().ChallangeButton4ConnectHolderBase : *Cgm().ChallangeButton5ConnectHolderBase);
    }
};

TEST_F(KeyboardChallenge, EveryChainTappedButtonByButtonWinsTheChallenge) {
    for (int challenge : {0, 8}) {
        SCOPED_TRACE(challenge);
        StartFromMenu(challenge);
        ASSERT_TRUE(Cgm().GameInProgress);
        // Read before the first pick, since the expected count below is worked out from the full
        // number.
        const int links = Cgm().PairsLeftToMake;
        for (int id = 0; id < Cgm().NumberOfPairsSpwaned; ++id) {
            for (auto* b : Chain(id)) keys.Pick(Cursor(), b->gameObject());
            // A chain of n buttons is n - 1 links. With four columns, 3 links are gone after chain
            // 0 and 6 after chain 1.
            EXPECT_EQ(Cgm().PairsLeftToMake, links - (id + 1) * (Columns() - 1));
            // The last chain ends the game, so the hand is checked only while play goes on.
            if (Cgm().GameInProgress) {
                EXPECT_FALSE(Hand().HasSelectedEmojiButton5Connect) << "the chain's last link lets go of the hand";
            }
        }
        EXPECT_TRUE(WaitFor("ChallangeWinScreen"));
    }
}

TEST_F(KeyboardChallenge, BackspaceLetsGoOfTheButtonInHand) {
    StartFromMenu(0);
    auto chain = Chain(0);
    // The second button is used, so a chain can be taken up at a button other than its first.
    keys.Pick(Cursor(), chain[1]->gameObject());
    EXPECT_TRUE(chain[1]->IsSelected);
    keys.Key("backspace");
    EXPECT_FALSE(chain[1]->IsSelected);
    EXPECT_FALSE(Hand().HasSelectedEmojiButton5Connect);
    EXPECT_TRUE(EveryItemReachable(Cursor().Items()));
}

class KeyboardConnect : public ConnectScene {
protected:
    BoardKeys keys{game};
    BoardCursor& Cursor() { return CursorOf(game.Object("ConnectBoardKeys")); }
    // The view's list and the model's nodes share the same index, which must lie on the board.
    GameObject& CellObject(int index) { return View().m_maps[size_t(index)]->gameObject(); }
    /// The arrow from one cell to a neighbour.
    std::string Step(int from, int to) {
        const int col = Model().Col();
        // Cells are numbered row by row. With 5 columns, from cell 7 the step to 8 is right, to 6
        // left and to 12 down. Anything else counts as up, so the two cells must be real
        // neighbours.
        return to == from + 1 ? "right" : to == from - 1 ? "left" : to == from + col ? "down" : "up";
    }
    /// Enter on the path's first dot, one arrow a cell, ended by reaching the partner.
    void DrawByKeys(const std::vector<int>& path) {
        keys.Pick(Cursor(), CellObject(path.front()));
        // A path of n cells takes n - 1 arrows, as the Pick already stands on its first cell. The
        // path must not be empty.
        for (size_t k = 1; k < path.size(); ++k) keys.Key(Step(path[k - 1], path[k]), 1);
        game.Frames(1);
    }
};

TEST_F(KeyboardConnect, ABoardIsWonByDrawingEveryPathWithTheArrows) {
    Start(0);
    ASSERT_TRUE(Model().isCanClick);
    EXPECT_EQ(Model().GetNode(Cursor().Current()->GetComponent<G3Line>()->Index())->Type(), Node_type::TARGET)
        << "the cursor starts on a dot";
    // Colours run from 1 to Target, and 0 marks a cell without a colour.
    for (int c = 1; c <= Model().Map_config().Target; ++c) {
        const auto path = Solution(c);
        DrawByKeys(path);
        EXPECT_TRUE(Model().CheckIsConnected(*Model().GetNode(path.front()))) << "colour " << c << " reached its partner";
    }
    EXPECT_TRUE(game.RunUntil([&] { return game.IsActive("WinScreen") || Model().IsGameWon; }, 8));
}

TEST_F(KeyboardConnect, EnterLiftsAPathHalfwayAndTheArrowsThenOnlyMoveTheCursor) {
    Start(0);
    std::vector<int> path;
    // The search stops at the first colour with a path of at least four cells. If there is none,
    // the last path tried remains and the assertion below fails.
    for (int c = 1; c <= Model().Map_config().Target && path.size() < 4; ++c) path = Solution(c);
    // Both ends are dots, so four cells are needed for path[2] to be free. With three it would be
    // the partner dot, which has a colour of its own.
    ASSERT_GE(path.size(), 4u) << "a colour whose path passes two free cells";
    const int colour = Model().GetNode(path[0])->Color();
    keys.Pick(Cursor(), CellObject(path[0]));
    keys.Key(Step(path[0], path[1]), 1);
    EXPECT_EQ(Model().GetNode(path[1])->Color(), colour) << "the arrow drew the path on";
    keys.Key("enter");
    keys.Key(Step(path[1], path[2]), 1);
    EXPECT_EQ(Cursor().Current(), &CellObject(path[2]));
    EXPECT_EQ(Model().GetNode(path[2])->Color(), 0) << "after Enter the arrows draw nothing";
    EXPECT_FALSE(Model().CheckIsConnected(*Model().GetNode(path[0])));
}

TEST_F(KeyboardConnect, OnTheGuidedFirstBoardTheCursorStartsOnAGuidedDotAndOtherDotsStayLocked) {
    Start(std::nullopt);
    ASSERT_NE(Model().mask_isInGuide, -1) << "a first start is guided";
    const auto& guided = Model().l_guides;
    const int start = Cursor().Current()->GetComponent<G3Line>()->Index();
    EXPECT_EQ(Model().GetNode(start)->Type(), Node_type::TARGET);
    // The starting dot has to be one of the cells in the guide's current list.
    EXPECT_NE(std::find(guided.begin(), guided.end(), start), guided.end());
    // A dot the guide does not show yet takes no path, by keys as by touch.
    int locked = -1;
    // There is no early exit, so the last dot outside the guide is kept, and -1 means there was
    // none.
    for (const auto& n : Model().Maps())
        if (n.Type() == Node_type::TARGET && std::find(guided.begin(), guided.end(), n.Index()) == guided.end()) locked = n.Index();
    ASSERT_NE(locked, -1);
    keys.Pick(Cursor(), CellObject(locked));
    for (const char* arrow : {"left", "right", "up", "down"}) keys.Key(arrow, 1);
    // This looks at the whole board, so it must run before the guided path is drawn.
    for (const auto& n : Model().Maps())
        EXPECT_NE(n.Type(), Node_type::SEGMENT) << "no path drawn from a locked dot, cell " << n.Index();
    // The step is saved before drawing, because finishing the guided path changes it.
    const int step = Model().mask_isInGuide;
    DrawByKeys(Solution(Model().GetNode(start)->Color()));
    EXPECT_TRUE(Model().CheckIsConnected(*Model().GetNode(start)));
    EXPECT_NE(Model().mask_isInGuide, step) << "the guide goes on to its next step";
}

TEST_F(KeyboardConnect, TheArrowsReachEveryCellOfTheLargestBoard) {
    Start(399);
    ASSERT_EQ(Model().Row(), 10);
    auto items = Cursor().Items();
    // Ten rows of ten cells make 100 items, so the reach check below covers the full board.
    EXPECT_EQ(items.size(), 100u);
    EXPECT_TRUE(EveryItemReachable(items));
}

} // namespace scenario
