/*
 * Drives a five by five dot-joining board through the calls a finger would cause and checks the
 * resulting paths, events and win. A press goes to CheckClickPos, which answers with an anchor
 * cell or -1. CheckDropPos takes that anchor with each position dragged to and returns the anchor
 * for the next call, and CheckUpPos ends the gesture. The fixture records what the model reports,
 * and Forget clears the added, removed and refresh records so that a test judges only its later
 * steps. Further tests run the stored solution, the timed solver and the step-by-step guide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "board_fixture.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "support/error_rule.hpp"

namespace game::testing {
namespace {

using NT = G3BoardGenerator::Node_type;

// Guide board, colour by row (dots in capitals):
//   3 3 3 3 3
//   3 2 2 2̲ 3        cell indices  0  1  2  3  4
//   3̲ 2 4̲ 3̲ 3                      5  6  7  8  9
//   1̲ 2̲ 4 4̲ 1̲                     10 11 12 13 14
//   1 1 1 1 1                     15 16 17 18 19
//                                 20 21 22 23 24
class ConnectBoard : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Loading comes after the base set-up, so each test starts on the guide board with one
        // reload already counted.
        LoadGuideBoard();
    }
};

// 4 × 4: colour 1 snakes 5 > 9 > 10 > 6 > 2 > 1 > 0, so cell 1 lies beside both of its dots.
constexpr const char* kSnakeMaps =
    "[[1,0],[1,5],[1,4],[2,0],[2,0],[1,0],[1,3],[2,7],[2,1],[1,1],[1,2],[2,6],[2,2],[2,3],[2,4],[2,5]]";
// 2 × 3: the dots of colour 1 touch, so its solution has no path cell.
constexpr const char* kTouchingMaps = "[[1,0],[1,0],[2,0],[2,0],[2,2],[2,1]]";

TEST_F(ConnectBoard, LoadsTheLevelAndMapsPositionsToCells) {
    EXPECT_EQ(reloads, 1);
    EXPECT_FLOAT_EQ(model.Cell_width(), 113.0f);
    EXPECT_FLOAT_EQ(model.Cell_height(), 113.0f);
    EXPECT_EQ(Cell(15).type, NT::TARGET);
    EXPECT_EQ(Cell(15).color, 1);
    EXPECT_EQ(Cell(24).type, NT::NONE);
    EXPECT_EQ(Cell(24).color, 0);
    // The grid takes row and column: (3, 0) is cell 3 * 5 + 0 = 15, a dot, and (4, 0) is cell 20,
    // which is free.
    EXPECT_FALSE(model.Grid()->isWalk(3, 0)); // dots block routes
    EXPECT_TRUE(model.Grid()->isWalk(4, 0));

    // The origin is the board's centre, y points up and the answer is row, then column. Five cells
    // of 113 span -282.5 to 282.5, so x = -225.5 falls in column 0, which ends at -169.5, and y =
    // 224.5 in row 0, which begins at 169.5.
    EXPECT_EQ(model.GetMousePosRowCol({0, 0}), AVec2(2, 2));
    EXPECT_EQ(model.GetMousePosRowCol({-225.5f, 224.5f}), AVec2(0, 0));
    EXPECT_EQ(model.GetMousePosRowCol({282.4f, -282.4f}), AVec2(4, 4));
    EXPECT_EQ(model.CheckClickPos({0, 0}), 12);
}

TEST_F(ConnectBoard, PositionsOnOrOutsideTheEdgeDoNothing) {
    // The short path gives a wrongly accepted position something to damage, and Forget makes the
    // zero counts below speak for the edge positions alone.
    Draw(19, {24});
    Forget();
    // The limits are exclusive: 282.5 is 2.5 * 113 and already outside, while 282.4 still counts
    // as the last row and column.
    for (engine::Vector2 p : {engine::Vector2{282.5f, 0}, engine::Vector2{-282.5f, 0}, engine::Vector2{0, 282.5f},
                              engine::Vector2{0, -282.5f}, engine::Vector2{400, 400}}) {
        EXPECT_EQ(model.CheckClickPos(p), -1);
        EXPECT_EQ(model.CheckDropPos(24, p), -1);
        model.CheckUpPos(p);
    }
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(PathFrom(19), "19>24");
    EXPECT_EQ(model.CheckClickPos(At(0)), -1) << "a free cell starts nothing";
}

TEST_F(ConnectBoard, DraggingGrowsThePathAndReachingThePartnerCompletesIt) {
    // Only the far cell 20 is named. The model fills in the route along the bottom row itself,
    // because dot 18 closes the row above. The anchor stays at the pressed cell while the path
    // grows.
    const int anchor = Draw(19, {20});
    EXPECT_EQ(anchor, 19);
    EXPECT_EQ(PathFrom(19), "19>24>23>22>21>20");
    EXPECT_EQ(added, (std::vector<int>{24, 23, 22, 21, 20}));
    EXPECT_EQ(Cell(22).type, NT::SEGMENT);
    EXPECT_EQ(Cell(22).color, 1);

    DragOn(anchor, {15});
    EXPECT_EQ(PathFrom(19), "19>24>23>22>21>20>15");
    EXPECT_TRUE(model.CheckIsConnected(Cell(19)));
    EXPECT_TRUE(model.CheckIsConnected(Cell(15)));
    // A refresh belongs to a drag, not to a cell: two drags linked six cells.
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(victories, 0);

    Forget();
    // A complete path no longer follows its old anchor, neither to the free neighbour 14 nor back
    // to its own cell 21.
    EXPECT_EQ(model.CheckDropPos(anchor, At(14)), -1);
    EXPECT_EQ(model.CheckDropPos(anchor, At(21)), -1);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(PathFrom(19), "19>24>23>22>21>20>15");
}

TEST_F(ConnectBoard, TouchingAPathCellFreesEverythingAfterIt) {
    Draw(19, {20, 15});
    Forget();
    EXPECT_EQ(model.CheckClickPos(At(22)), 22);
    // The cells come in path order, starting after the touched one. Dot 15 is listed because it
    // loses its link, although it stays on the board.
    EXPECT_EQ(removed, (std::vector<int>{21, 20, 15}));
    EXPECT_EQ(PathFrom(19), "19>24>23>22");
    EXPECT_EQ(Cell(21).type, NT::NONE);
    EXPECT_EQ(Cell(21).color, 0);
    EXPECT_EQ(Cell(15).type, NT::TARGET) << "a dot keeps its type and colour";
    EXPECT_EQ(Cell(15).color, 1);
    EXPECT_TRUE(Cell(15).IsLone());
}

TEST_F(ConnectBoard, TouchingADotWipesItsColourAndStartsANewPathThere) {
    Draw(19, {20, 15});
    Forget();
    EXPECT_EQ(model.CheckClickPos(At(15)), 15);
    EXPECT_EQ(removed, (std::vector<int>{15, 19, 20, 21, 22, 23, 24})) << "row-major, dots included";
    for (int i : {20, 21, 22, 23, 24}) EXPECT_EQ(Cell(i).type, NT::NONE);
    EXPECT_TRUE(Cell(19).IsLone());
    DragOn(15, {20});
    EXPECT_EQ(PathFrom(15), "15>20") << "the former end is now the head";
}

TEST_F(ConnectBoard, DraggingBackShortensThePathAndMovesTheAnchor) {
    int anchor = Draw(19, {22});
    EXPECT_EQ(PathFrom(19), "19>24>23>22");
    Forget();
    // A step back returns the cell reached as the new anchor, so the caller must carry on with the
    // returned value and not with the one from the press.
    anchor = model.CheckDropPos(anchor, At(23));
    EXPECT_EQ(anchor, 23);
    EXPECT_EQ(removed, (std::vector<int>{22}));
    EXPECT_EQ(PathFrom(19), "19>24>23");
    DragOn(anchor, {22});
    EXPECT_EQ(PathFrom(19), "19>24>23>22");

    // The anchor itself is freed when the finger runs back past it.
    anchor = model.CheckClickPos(At(22));
    Forget();
    EXPECT_EQ(model.CheckDropPos(anchor, At(24)), 24);
    // The freed anchor 22 is reported first, then 23, although 23 comes earlier in the path.
    EXPECT_EQ(removed, (std::vector<int>{22, 23}));
    EXPECT_EQ(PathFrom(19), "19>24");
    EXPECT_EQ(Cell(22).type, NT::NONE);
}

TEST_F(ConnectBoard, CrossingAnotherPathCutsItAtTheCrossing) {
    Draw(19, {21});
    EXPECT_EQ(PathFrom(19), "19>24>23>22>21");
    const int anchor = model.CheckClickPos(At(12));
    Forget();
    // Cell 22 passes from colour 1 to colour 4 without appearing in either list. Only 17, newly
    // filled, and 21, left empty, are reported.
    DragOn(anchor, {17, 22});
    EXPECT_EQ(PathFrom(12), "12>17>22");
    EXPECT_EQ(PathFrom(19), "19>24>23") << "the part before the crossing stays";
    EXPECT_EQ(Cell(22).color, 4);
    EXPECT_EQ(Cell(22).type, NT::SEGMENT);
    EXPECT_EQ(Cell(21).type, NT::NONE);
    EXPECT_EQ(added, (std::vector<int>{17})) << "the crossing cell already has a piece";
    EXPECT_EQ(removed, (std::vector<int>{21}));
}

TEST_F(ConnectBoard, AForeignDotStopsThePathOnTheCellBeforeIt) {
    const int anchor = Draw(19, {24});
    // The route from 24 to dot 18 runs through 23. The drag keeps the part that is allowed instead
    // of refusing the whole move.
    DragOn(anchor, {18});
    EXPECT_EQ(PathFrom(19), "19>24>23");
    EXPECT_TRUE(Cell(18).IsLone());
    EXPECT_EQ(Cell(18).color, 4);
}

TEST_F(ConnectBoard, TheOwnHeadDotIsNeverLinked) {
    const int anchor = Draw(19, {23});
    EXPECT_EQ(PathFrom(19), "19>24>23");
    // Going back to the head shortens the path to the first cell after the dot, and the drag stays
    // alive with a valid anchor.
    const int moved = model.CheckDropPos(anchor, At(19));
    EXPECT_NE(moved, -1);
    EXPECT_EQ(PathFrom(19), "19>24");
    EXPECT_FALSE(model.CheckIsConnected(Cell(19)));
    // The last cell of a path names itself as next, so a loop that follows next has to stop when
    // it meets its own index.
    EXPECT_EQ(Cell(24).next, 24);
}

TEST_F(ConnectBoard, ReleasingBesideThePartnerFinishesThePathButNotBesideTheHead) {
    Draw(19, {24});
    // Cell 24 touches only dot 19, the head of its own path, which must not be mistaken for the
    // partner.
    model.CheckUpPos(At(24));
    EXPECT_EQ(PathFrom(19), "19>24");

    const int anchor = Draw(19, {20});
    (void)anchor;
    Forget();
    // Cell 20 lies directly below the partner 15, so the release adds the missing last link and
    // refreshes once.
    model.CheckUpPos(At(20));
    EXPECT_EQ(PathFrom(19), "19>24>23>22>21>20>15");
    EXPECT_EQ(added, (std::vector<int>{15}));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ConnectBoard, UnknownLevelKeyLoadsNothing) {
    G3BoardGenerator other;
    // The expected error is announced before StartNewGame raises it, with its text and a count of
    // one.
    testing_support::ExpectedError noKey("has no key \"424242\"", 1);
    int reloaded = 0;
    other.DoReloadMapsHandle.Subscribe([&] { ++reloaded; });
    other.StartNewGame(424242);
    EXPECT_EQ(reloaded, 0);
    EXPECT_TRUE(other.Maps().empty());
    EXPECT_TRUE(engine::Log::Contains("424242"));
    // With no board loaded, a press and a drag have to answer -1 and a solving step has to return
    // without touching a cell.
    EXPECT_EQ(other.CheckClickPos({0, 0}), -1);
    EXPECT_EQ(other.CheckDropPos(0, {0, 0}), -1);
    other.GetPrompted_Process_SolveOne();
    // The newest model is the instance even though its level failed to load.
    EXPECT_EQ(G3BoardGenerator::GetInstance(), &other);
}

TEST_F(ConnectBoard, NeedTipsColorComparesColoursWithTheStoredSolution) {
    // The answer is a colour whose cells still differ from the solution, here the lowest one, and
    // 0 once none differs.
    EXPECT_EQ(model.GetNeedTipsColor(), 1);
    Draw(19, {20, 15});
    EXPECT_EQ(model.GetNeedTipsColor(), 2);
    Draw(16, {21}); // colour 2 takes a cell of colour 1
    EXPECT_EQ(model.GetNeedTipsColor(), 1);
    // Four solves cover the four colours. Colour 1 needs one again because cell 21 was taken from
    // it, and the win is still reported only once.
    for (int k = 0; k < 4; ++k) model.GetPrompted_Process_SolveOne();
    EXPECT_EQ(model.GetNeedTipsColor(), 0);
    EXPECT_EQ(victories, 1);
}

TEST_F(ConnectBoard, SolvingAColourCutsAPathInItsWay) {
    Draw(16, {21, 22});
    EXPECT_EQ(PathFrom(16), "16>21>22");
    Forget();
    model.GetPrompted_Process_SolveOne();
    EXPECT_EQ(PathFrom(19), "19>24>23>22>21>20>15");
    EXPECT_TRUE(Cell(16).IsLone());
    // Cells 22 and 21 were held by colour 2, so of the six cells after dot 19 only the other four
    // are new.
    EXPECT_EQ(added, (std::vector<int>{24, 23, 20, 15})) << "taken-over cells keep their pieces";
    EXPECT_EQ(refreshes, 1);
    ASSERT_EQ(model.Path().size(), 4u);
    EXPECT_EQ(model.Path()[0].front().index, 19) << "the list starts at the dot beside order 1";
    EXPECT_EQ(model.Path()[0].back().index, 15);
}

TEST_F(ConnectBoard, OneFreeCellOrOneOpenPathIsNotWonUntilReleaseLinksIt) {
    Draw(19, {20, 15});
    // Seven cells of colour 1, five of colour 2 and ten of colour 3, with dots 12 and 18, make 24
    // of 25.
    Draw(16, {6, 8});
    Draw(13, {14, 4, 0, 10});
    EXPECT_EQ(Cell(17).type, NT::NONE);
    EXPECT_FALSE(model.CheckIsVictory()) << "cell 17 is free";
    Draw(12, {17});
    EXPECT_FALSE(model.CheckIsVictory()) << "every cell covered, dot 18 not joined";
    EXPECT_EQ(victories, 0);
    model.CheckUpPos(At(17));
    EXPECT_EQ(victories, 1);
}

// Every dot paired, two cells free (with all dots paired the count of free cells is always even).
TEST_F(ConnectBoard, EveryDotPairedWithCellsStillFreeIsNotWon) {
    Load(kSnakeMaps, 4, 4, 2);
    // Stepping straight from 6 to 5 leaves out 10 and 9: five cells here and nine of colour 2
    // cover 14 of 16.
    Draw(0, {1, 2, 6, 5});
    Draw(4, {8, 12, 13, 14, 15, 11, 7, 3});
    EXPECT_TRUE(model.CheckIsConnected(Cell(0)));
    EXPECT_TRUE(model.CheckIsConnected(Cell(4)));
    EXPECT_EQ(Cell(9).type, NT::NONE);
    EXPECT_FALSE(model.CheckIsVictory());
    EXPECT_EQ(victories, 0);

    // Touching 6 frees dot 5 behind it, and the detour through 10 and 9 brings colour 1 to seven
    // cells, so 7 + 9 = 16.
    const int anchor = model.CheckClickPos(At(6));
    DragOn(anchor, {10, 9, 5});
    EXPECT_EQ(victories, 1);
    EXPECT_TRUE(engine::Log::Contains("Congratulations on your victory"));
}

TEST_F(ConnectBoard, ReleasingOnTheMiddleOfACompletePathLeavesItWhole) {
    Load(kSnakeMaps, 4, 4, 2);
    const int anchor = Draw(0, {1, 2, 6, 10, 9, 5});
    EXPECT_EQ(PathFrom(0), "0>1>2>6>10>9>5");
    EXPECT_EQ(model.CheckDropPos(anchor, At(1)), -1);
    // The release has to notice that the path is complete. Judging by neighbours alone, it would
    // link 1 straight to 5 and lose the cells between.
    Forget();
    model.CheckUpPos(At(1)); // cell 1 lies beside dot 5
    EXPECT_EQ(PathFrom(0), "0>1>2>6>10>9>5");
    EXPECT_TRUE(added.empty());
}

TEST_F(ConnectBoard, SolveAllStepsFinishAColourWhoseDotsTouch) {
    Load(kTouchingMaps, 2, 3, 2);
    // Each map entry is a colour and an order, with order 0 for a dot. Colour 1 has only zeros
    // here, so this answer alone cannot tell whether it is solved.
    EXPECT_EQ(model.GetNeedTipsColor(), 2) << "colour 1 has no path cell to compare";
    int rounds = 0;
    while (!model.SolveAllFinished()) {
        model.SolveAllRound();
        // The limit turns an endless loop into a failure; two colours should take two rounds.
        ASSERT_LT(++rounds, 5) << "the solve-all never ends";
    }
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(victories, 1);
    EXPECT_TRUE(engine::Log::Contains("All Solved"));
}

TEST_F(ConnectBoard, AutoSolveAsksForItsVideo) {
    int purpose = 0;
    std::string text;
    model.DoRequestRewardedVideoHandle.Subscribe([&](int p, const std::string& t) {
        purpose = p;
        text = t;
    });
    model.GetPrompted();
    EXPECT_EQ(purpose, 17);
    EXPECT_EQ(text, "Connect Auto Solve Reward");
}

// Owns the coroutine, since the model hands its task to StartTask instead of running it.
class TaskHost : public engine::Component {};

TEST_F(ConnectBoard, SolveAllTaskSolvesOneColourEveryHalfSecondUntilWon) {
    engine::World::Reset();
    auto& host = engine::GameObject::Create("board").AddComponent<TaskHost>();
    model.StartTask = [&host](engine::Task t) { host.StartCoroutine(std::move(t)); };
    int solvedColours = 0, solving = 0;
    model.EventToRefreshBoard.Subscribe([&] { ++solvedColours; });
    model.DoShowSolvingHandle.Subscribe([&] { ++solving; });
    model.isCanClick = true;

    model.GetPrompted_Process();
    EXPECT_EQ(solving, 1);
    EXPECT_FALSE(model.isCanClick);
    // Turns seconds into steps of 0.05; adding 0.5 rounds to the nearest count, so 0.6 gives 12
    // steps even if the division lands just below.
    auto runFor = [](float seconds) {
        for (int i = 0; i < int(seconds / 0.05f + 0.5f); ++i) engine::World::Get().Step(0.05f);
    };
    // The checks fall at 0.6 and 1.1 seconds, a little after each half second, so that one step of
    // drift does not change the count.
    runFor(0.6f);
    EXPECT_EQ(solvedColours, 1);
    runFor(0.5f);
    EXPECT_EQ(solvedColours, 2);
    runFor(2.0f);
    // Two more seconds leave time for further rounds, so a count of four also shows that the task
    // stopped after the win.
    EXPECT_EQ(solvedColours, 4);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(engine::Log::Count("All Solved"), 1);
    EXPECT_EQ(engine::World::Get().runningTaskCount(), 0u);
    engine::World::Reset();
}

TEST_F(ConnectBoard, NoviceGuideLeadsThroughTheFirstBoardStepByStep) {
    model.StartNoviceGuide(0);
    EXPECT_EQ(hands, (std::vector<int>{0}));
    EXPECT_EQ(model.l_guides, (std::vector<int>{15, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(model.CheckClickPos(At(12)), -1) << "not a cell of this step";
    int anchor = model.CheckClickPos(At(19));
    ASSERT_EQ(anchor, 19);
    // Cell 14 is a free neighbour of 19, but it is not in l_guides, so the guide refuses it and
    // the path stays at its dot.
    EXPECT_EQ(model.CheckDropPos(anchor, At(14)), -1);
    EXPECT_EQ(PathFrom(19), "19");
    DragOn(anchor, {24, 20, 15});
    // Completing the colour moves the guide on by itself, and l_guides now holds the cells of
    // colour 2.
    EXPECT_EQ(model.mask_isInGuide, 1);
    EXPECT_EQ(model.l_guides, (std::vector<int>{6, 7, 8, 11, 16}));

    Draw(16, {6, 8});
    EXPECT_EQ(model.mask_isInGuide, 2);
    Draw(13, {14, 4, 0, 10});
    EXPECT_EQ(model.mask_isInGuide, 3);
    EXPECT_EQ(model.l_guides, (std::vector<int>{12, 17, 18}));
    const int stopsBefore = handStops;
    Draw(12, {17, 18});
    EXPECT_EQ(hands, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(model.mask_isInGuide, -1);
    EXPECT_TRUE(model.l_guides.empty());
    EXPECT_EQ(handStops, stopsBefore + 1);
    EXPECT_EQ(victories, 1);
    // One more than the four steps that showed a hand.
    EXPECT_EQ(engine::Log::Count("Begin Novice guide"), 5);
}

// Uses no fixture, whose own model would be a second candidate for the instance.
TEST(ConnectBoardInstance, TheNewestModelIsTheInstanceUntilItIsGone) {
    auto first = std::make_unique<G3BoardGenerator>();
    EXPECT_EQ(G3BoardGenerator::GetInstance(), first.get());
    first.reset();
    EXPECT_EQ(G3BoardGenerator::GetInstance(), nullptr);
}

} // namespace
} // namespace game::testing
