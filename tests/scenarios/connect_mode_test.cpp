/*
 * Plays the connect scene through presses, drags and button clicks, then checks the board, the
 * texts, the stored level index and the gold. Each test launches with Start, which resets the
 * world and loads the scene, and then reads the rules' state through Model(), the drawn pieces
 * through View() and the saved values through Stored() and Gold(). Those objects belong to the
 * loaded scene, so a reference taken before a reload must not be used after it. Where a rewarded
 * video would pay out, the test calls the payout callback directly. The last tests feed in damaged
 * level files and odd stored indices.
 */
#include <climits>
#include "connect_mode/color_symbol.hpp"

#include "connect_mode/connect_palette.hpp"
#include "connect_scene_fixture.hpp"
#include "engine/core/log.hpp"
#include "support/error_rule.hpp"
#include "puzzle/rewards_scroller_script.hpp"

namespace scenario {
namespace {
using game::Direction;
using game::G3Line;
using game::Node_type;

TEST_F(ConnectScene, FirstStartStoresIndexZeroAndPlaysTheFirstLevelWithTheGuide) {
    Start(std::nullopt);
    // Stored() falls back to -100 when the key is missing, so a 0 here can only be a value the
    // scene wrote.
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 01");
    EXPECT_EQ(Model().Map_config().ID, game::Configs::TG00301.Entries().front().second.ID);
    EXPECT_EQ(Model().mask_isInGuide, 0) << "the first play is guided";
    EXPECT_TRUE(game.IsActive("GuideFinger"));
    // The guide lets only its cells be touched: a dot of a later step starts nothing.
    game.PressAt(Cell(12));
    game.Frames(1);
    // isDragTarget is -1 while no drag is running.
    EXPECT_EQ(View().isDragTarget, -1);
    game.ReleaseAt(Cell(12));
    game.Frames(1);
}

TEST_F(ConnectScene, AfterTheFirstPassTheSequenceSkipsTheFirstLevel) {
    auto records = ShippedRecords();
    // Ten records have the indices 0 to 9, so the stored index 10 is the first one past the end.
    // The file has to be in place before Start loads the scene.
    records.resize(10);
    UseLevelFile(records);
    Start(10);
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 11");
    // Plain wrapping would give 10 % 10 = 0, the first level; the second pass leaves that one out
    // and begins at entry 1. The label still counts on from the launch index, 10 + 1 = 11.
    EXPECT_EQ(Model().Map_config().ID, game::Configs::TG00301.Entries()[1].second.ID);
    EXPECT_EQ(Stored(), 11);
    EXPECT_EQ(Model().mask_isInGuide, -1);
}

TEST_F(ConnectScene, DrawingCuttingAndRedrawingMovesPiecesThroughTheQueue) {
    Start(1);
    // Four cells are drawn first and the partner dot must still lie ahead, so the path needs at
    // least five cells. The search has no other end, so the level must hold such a colour.
    int colour = 1;
    while (Solution(colour).size() < 5) ++colour;
    const std::vector<int> path = Solution(colour);
    auto& view = View();

    DragThrough({path[0], path[1], path[2], path[3]});
    EXPECT_EQ(view.PieceAt(path[0]), nullptr) << "the head dot has no piece";
    for (int k = 1; k <= 3; ++k) {
        ASSERT_NE(view.PieceAt(path[std::size_t(k)]), nullptr) << k;
        EXPECT_EQ(view.PieceAt(path[std::size_t(k)])->color, colour);
    }
    // Each piece reaches back towards the cell before it.
    auto back = [&](int from, int to) {
        // Cells are numbered row by row. With 5 columns and from = 12, a step to 7 gives DOWN, to
        // 13 LEFT, to 17 UP, and the remaining neighbour, 11, gives RIGHT.
        const int cols = Model().Col();
        return to == from - cols ? Direction::DOWN : to == from + 1 ? Direction::LEFT : to == from + cols ? Direction::UP : Direction::RIGHT;
    };
    EXPECT_EQ(view.PieceAt(path[2])->direction, back(path[2], path[1]));
    EXPECT_EQ(game.Object("gameBox").transform().Find("game_board")->GetChild(path[3])->gameObject().GetComponent<game::G3Block>()->color,
              colour)
        << "a tile takes its path's colour";

    // Pressing the path's second cell cuts the two after it; their pieces go to the queue.
    G3Line* third = view.PieceAt(path[2]);
    // Both pointers are taken before the cut, because PieceAt returns null for these cells
    // afterwards and the test follows the same two objects through the queue.
    G3Line* fourth = view.PieceAt(path[3]);
    game.PressAt(Cell(path[1]));
    game.Frames(1);
    game.ReleaseAt(Cell(path[1]));
    game.Frames(1);
    EXPECT_EQ(view.PieceAt(path[2]), nullptr);
    EXPECT_EQ(view.PieceAt(path[3]), nullptr);
    // This has to stop the test on failure, since RecoveryAt(0) needs an entry to return.
    ASSERT_EQ(view.RecoveryCount(), 2);
    EXPECT_EQ(view.RecoveryAt(0), &third->gameObject()) << "queued in the order they left";
    EXPECT_FALSE(third->gameObject().activeSelf());

    // Drawing on again takes the oldest piece first, shown and re-initialised for its new cell.
    DragThrough({path[1], path[2]});
    // Comparing pointers shows that the piece was reused and not built anew. The queue was third,
    // fourth; taking from its front leaves one entry, fourth.
    EXPECT_EQ(view.PieceAt(path[2]), third);
    EXPECT_TRUE(third->gameObject().activeSelf());
    EXPECT_EQ(third->index, path[2]);
    EXPECT_EQ(view.RecoveryCount(), 1);
    EXPECT_EQ(view.RecoveryAt(0), &fourth->gameObject());

    // The partner dot, once reached, gets a piece pointing back like any other.
    DragThrough(std::vector<int>(path.begin() + 2, path.end()));
    ASSERT_NE(view.PieceAt(path.back()), nullptr);
    EXPECT_EQ(view.PieceAt(path.back())->direction, back(path.back(), path[path.size() - 2]));
    EXPECT_TRUE(Model().CheckIsConnected(*Model().GetNode(path.front())));
    EXPECT_TRUE(view.m_maps[std::size_t(path.front())]->StarShown());
    // Every cell but the head dot has one piece, so a path of five cells has four. Cutting and
    // redrawing must not leave extra ones behind.
    EXPECT_EQ(int(view.m_blocks.size()), int(path.size()) - 1);
}

TEST_F(ConnectScene, DraggingOntoAnotherPathCutsItThere) {
    Start(1);
    int colour = 1;
    while (Solution(colour).size() < 5) ++colour;
    const std::vector<int> one = Solution(colour);
    DragThrough(one);
    ASSERT_TRUE(Model().CheckIsConnected(*Model().GetNode(one.front())));
    const int other = colour == 1 ? 2 : 1;
    // Index 2 leaves a cell before the crossing, one[1], which must survive, and cells from one[3]
    // on, which must be cleared.
    const int crossing = one[2];
    // From the other colour's dot straight onto the crossing cell: the route is found by the
    // model and ends on the first path, which loses the crossing cell and what follows it.
    DragThrough({Solution(other).front(), crossing});
    EXPECT_EQ(Model().GetNode(crossing)->color, other);
    EXPECT_EQ(Model().GetNode(one[1])->color, colour) << "the part before the crossing stays";
    EXPECT_EQ(Model().GetNode(one[3])->type, Node_type::NONE);
    EXPECT_FALSE(Model().CheckIsConnected(*Model().GetNode(one.front())));
    ASSERT_NE(View().PieceAt(crossing), nullptr);
    EXPECT_EQ(View().PieceAt(crossing)->color, other) << "the piece there is recoloured";
    EXPECT_EQ(View().PieceAt(one[3]), nullptr);
    // The star on a dot shows only while its pair is connected, so the cut has to take it away
    // again.
    EXPECT_FALSE(View().m_maps[std::size_t(one.back())]->StarShown());
}

TEST_F(ConnectScene, NoDragStartsDuringTheAutoSolveOrTheVictoryWave) {
    Start(1);
    const std::vector<int> last = Solution(Model().Map_config().Target);
    // Calling the payout callback starts the auto-solve, which then draws the paths over the
    // following frames until the level is won.
    Model().GetPrompted_Process(); // the auto-solve video paid out
    EXPECT_FALSE(game.IsActive("SolveBtn"));
    EXPECT_TRUE(game.IsActive("SolvingText"));
    game.PressAt(Cell(last.front()));
    game.Frames(1);
    EXPECT_EQ(View().isDragTarget, -1);
    game.ReleaseAt(Cell(last.front()));
    ASSERT_TRUE(game.RunUntil([&] { return Model().IsGameWon; }, 10));

    // The wave is running: a press on a dot neither starts a drag nor wipes its path.
    ASSERT_FALSE(game.IsActive("WinScreen"));
    game.PressAt(Cell(last.front()));
    // The pointer also moves to the next cell, so a drag that had wrongly started would have the
    // chance to change the finished path.
    game.MoveTo(Cell(last[1]));
    game.Frames(1);
    EXPECT_EQ(View().isDragTarget, -1);
    EXPECT_TRUE(Model().CheckIsConnected(*Model().GetNode(last.front())));
    game.ReleaseAt(Cell(last[1]));
    game.Frames(1);
}

TEST_F(ConnectScene, WinningOpensTheWinScreenAfterTheWaveAndNextPaysAHundred) {
    Start(1);
    const int gold = Gold();
    SolveByDrags();
    ASSERT_TRUE(Model().IsGameWon);
    EXPECT_FALSE(game.IsActive("WinScreen")) << "the wave plays first";
    // The index moves on when the win screen opens, not at the moment of the win: it is 1 during
    // the wave and 2 afterwards.
    EXPECT_EQ(Stored(), 1);
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("WinScreen"); }, 5));
    EXPECT_TRUE(Model().Mask_isVictory());
    EXPECT_EQ(Stored(), 2) << "the next load plays the next level";
    // The win screen names the level just won, index 1 shown as 02, although the stored index is
    // already 2.
    EXPECT_EQ(game.TextOf("WinScreenLevelNumber"), "LEVEL 02");
    // The reward text counts up, so the test waits for its final value before it reads the total.
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("WinSolvedCorrectText") == "100"; }, 3));
    EXPECT_EQ(game.TextOf("WinTotalText"), std::to_string(gold + 100));
    EXPECT_EQ(Gold(), gold) << "coins are paid by the button";
    game.Click("BtnWinNext");
    // Next loads the scene again, so the new board needs time to scale in before its texts and
    // model are read.
    Settle();
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 03");
    EXPECT_EQ(Model().Map_config().ID, game::Configs::TG00301.Entries()[2].second.ID);
    EXPECT_EQ(game.TextOf("HeaderCashText"), std::to_string(gold + 100));
}

TEST_F(ConnectScene, DoubleRewardOfferDeclinedOrWatched) {
    struct Case {
        const char* name;
        bool watch;
        int reward;
    };
    for (const Case c : {Case{"declined", false, 100}, Case{"watched", true, 200}}) {
        SCOPED_TRACE(c.name);
        Start(1);
        // The flag is set after Start because Gm() returns the manager of the scene that Start has
        // just loaded.
        Gm().CanShowAds2xPopUp = true;
        SolveByDrags();
        ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("Ads2xPopup"); }, 5));
        game.Seconds(1.2f);
        EXPECT_EQ(game.TextOf("Ads2xText"), "4");
        if (c.watch) Gm().OnPopupShowAds_Process(); // the facade reports the video paid
        else game.Click("BtnAds2xNoThanks");
        ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("WinScreen"); }, 8));
        EXPECT_FALSE(game.IsActive("Ads2xPopup"));
        // A declined offer keeps the plain reward of 100; a watched one doubles it to 200.
        EXPECT_EQ(Gm().TotalRewards, c.reward);
    }
}

TEST_F(ConnectScene, AGameClosedOnTheWinScreenPaysTheRewardAtTheNextLaunch) {
    Start(1);
    const int gold = Gold();
    SolveByDrags();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("WinScreen"); }, 5));
    EXPECT_EQ(Stored(), 2);
    // Relaunch keeps the saved values. Start would write the gold and the index again and so hide
    // whether the reward was paid.
    Relaunch(); // the game was killed on the win screen
    EXPECT_EQ(Gold(), gold + 100);
    // The index had already moved to 2 when the win screen opened, so paying the late reward must
    // not advance it a second time.
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(game.TextOf("HeaderCashText"), std::to_string(gold + 100));
}

TEST_F(ConnectScene, ClaimWithAMultiplierPaysItOnceAndMovesOn) {
    Start(1);
    const int gold = Gold();
    SolveByDrags();
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("WinSolvedCorrectText") == "100"; }, 6));
    game.Click("BtnWinClaimNext");
    // The multiplier is fixed by hand just before the payout, which makes the result predictable:
    // 100 x 3 = 300.
    Gm().rewardsScrollerScript->MultiValue = 3;
    Gm().OnBtnWinClaim_Proceess(); // the claim video paid out
    EXPECT_EQ(Gold(), gold + 300);
    game.Click("BtnWinNext");
    EXPECT_EQ(Gold(), gold + 300) << "next after a claim pays nothing more";
    Settle();
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 03");
}

TEST_F(ConnectScene, RestartCostsItsCoinsAndReplaysTheLevel) {
    Start(4);
    const int id = Model().Map_config().ID;
    // A piece is drawn first, so that the empty board after the restart proves the level was
    // really rebuilt.
    DragThrough({Solution(1)[0], Solution(1)[1]});
    game.Click("PauseBtn");
    ASSERT_TRUE(game.IsActive("PauseScreen"));
    game.Click("PauseScreenRestartBtn");
    Settle();
    // Start gives 10000 gold unless told otherwise, and a restart costs 50.
    EXPECT_EQ(Gold(), 10000 - 50);
    EXPECT_EQ(Stored(), 4);
    EXPECT_EQ(Model().Map_config().ID, id);
    EXPECT_TRUE(View().m_blocks.empty()) << "a fresh board";

    // With 30 gold the 50 for a restart cannot be paid, so the button is disabled and a click on
    // it must change neither the gold nor the screen.
    Start(4, 30);
    game.Click("PauseBtn");
    EXPECT_FALSE(game.Object("PauseScreenRestartBtn").GetComponent<engine::Button>()->interactable);
    game.Click("PauseScreenRestartBtn");
    game.Frames(5);
    EXPECT_EQ(Gold(), 30);
    EXPECT_TRUE(game.IsActive("PauseScreen")) << "nothing reloaded";
}

TEST_F(ConnectScene, HomeReturnsToTheMenuWithoutStartingAMainModeLevel) {
    Start(2);
    // The request to start a main-mode level is raised on purpose: going home must not let the
    // menu act on it. The flag is static and outlives the scene, so the fixture clears it around
    // each test.
    game::GameplayManager::ShouldStartGameplay = true;
    game.Click("PauseBtn");
    game.Click("PauseScreenHomeBtn");
    game.Frames(3);
    EXPECT_EQ(engine::World::Get().activeSceneIndex(), 1);
    ASSERT_TRUE(game::GameplayManager::instance);
    EXPECT_FALSE(game::GameplayManager::instance->GameInProgress);
    EXPECT_TRUE(game.IsActive("BtnPlayMode_Connect"));
    EXPECT_EQ(Stored(), 2);
}

TEST_F(ConnectScene, APopupOverTheBoardTakesThePress) {
    Start(1);
    const std::vector<int> path = Solution(1);
    game.Click("PauseBtn");
    // The pause screen is open, so this drag over two cells of a valid solution must not reach the
    // board and draws no piece.
    DragThrough({path[0], path[1]});
    EXPECT_EQ(View().PieceAt(path[1]), nullptr);
    EXPECT_TRUE(game.IsActive("PauseScreen"));
}

TEST_F(ConnectScene, SymbolsAreOnByDefaultAndFollowTheSetting) {
    Start(1);
    const int dot = Solution(1).front();
    G3Line& face = *View().m_maps[std::size_t(dot)];
    ASSERT_TRUE(face.symbolHolder);
    EXPECT_TRUE(face.symbolHolder->activeSelf());
    EXPECT_EQ(face.symbol->symbol(), game::ConnectPalette::SymbolOf(1));
    DragThrough({Solution(1)[0], Solution(1)[1]});
    ASSERT_NE(View().PieceAt(Solution(1)[1]), nullptr);
    EXPECT_TRUE(View().PieceAt(Solution(1)[1])->symbol->gameObject().activeSelf()) << "faintly on its path";

    game::ConnectPalette::SetSymbolsOn(false);
    Start(1);
    // The dot's index is still good because the same level is loaded again, but face belonged to
    // the board that Start replaced and must not be touched here.
    EXPECT_FALSE(View().m_maps[std::size_t(dot)]->symbolHolder->activeSelf());
}

// Bad input: damaged level files and stored indices never crash; the player gets a board or the menu.

TEST_F(ConnectScene, ALevelFileWithOneLevelPlaysThatLevel) {
    auto records = ShippedRecords();
    // The second record has only an ID and a row count, so it is skipped and one playable level
    // remains.
    UseLevelFile({records[3], "{\"ID\": 5, \"Row\": 5}"});
    testing_support::ExpectedError skipped("level \"5\" skipped");
    testing_support::ExpectedError tooFew("needs at least 2");
    Start(7);
    // Index 7 is past the first pass, where the first level is normally left out. With a single
    // level there is nothing else to play, so it is used all the same.
    EXPECT_EQ(Model().Map_config().ID, game::Configs::TG00301.Entries().front().second.ID);
    EXPECT_FALSE(Model().Maps().empty());
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 08");
    SolveByDrags();
    EXPECT_TRUE(Model().IsGameWon);
}

TEST_F(ConnectScene, ALevelFileWithNothingPlayableShowsTheWayHome) {
    UseLevelFile({"{\"ID\": 5, \"Row\": 5}"});
    testing_support::AllowedError skipped("skipped");
    testing_support::AllowedError tooFew("needs at least 2");
    testing_support::ExpectedError none("no playable level");
    Start(0);
    EXPECT_TRUE(game.IsActive("ConnectNoLevels"));
    // There is no board in this state, so Model(), which dereferences this instance, must not be
    // called in this test.
    EXPECT_EQ(game::G3BoardGenerator::GetInstance(), nullptr);
    game.Click("BtnNoLevelsHome");
    game.Frames(3);
    EXPECT_EQ(engine::World::Get().activeSceneIndex(), 1);
}

TEST_F(ConnectScene, UnknownStoredIndicesGiveAPlayableBoard) {
    Start(-7);
    // A negative index is replaced in the store by 0, so the bad value does not come back at the
    // next launch.
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 01");
    EXPECT_FALSE(Model().Maps().empty());

    Start(INT_MAX);
    // The label is the index plus one, 2147483647 + 1, which no longer fits a 32-bit int and has
    // to be computed in a wider type.
    EXPECT_EQ(game.TextOf("LevelNumber"), "LEVEL : 2147483648");
    ASSERT_FALSE(Model().Maps().empty());
    SolveByDrags();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsActive("WinScreen"); }, 5));
    EXPECT_EQ(Stored(), INT_MAX) << "held at the largest index, not wrapped negative";
}

} // namespace
} // namespace scenario
