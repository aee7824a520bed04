// How links feel under the finger: straight drags reach exactly their target, taps and drags of
// any speed each make their link, a hovering mouse and a press on the wrong column change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/ui/input.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "scenarios/main_mode_fixture.hpp"

namespace {
using engine::Vector2;
using game::EmojiButtonData;
using game::TouchInputManager;

enum class Layout { Org, ReverseOrg, Star };

struct Board {
    const char* name;
    int level; ///< a plain level of this many rows
    int rows;
    Layout layout;
};

class LinkingFeel : public scenario::MainModeScene {
protected:
    Vector2 At(EmojiButtonData& b) { return game.CentreOf(b.gameObject().Path()); }
    /// A point of the empty game area between the columns, clear of every row.
    Vector2 EmptyArea() { return {540, At(Left(Rows() - 1)).y - 200}; }

    void StraightDrag(EmojiButtonData& from, EmojiButtonData& to, int frames) {
        Vector2 a = At(from), b = At(to);
        game.PressAt(a);
        for (int i = 1; i <= frames; ++i) game.MoveTo(a + (b - a) * (float(i) / float(frames)));
        game.ReleaseAt(b);
    }
    void Tap(EmojiButtonData& b, int frames) {
        game.PressAt(At(b));
        game.Frames(frames - 1);
        game.ReleaseAt(At(b));
    }
    /// Every current link, left row to right row.
    std::map<int, int> Links() {
        std::map<int, int> out;
        for (int l = 0; l < Rows(); ++l)
            for (int r = 0; r < Rows(); ++r)
                if (Left(l).IsPairedTo.get() == &Right(r)) out[l] = r;
        return out;
    }
    int RightPairedCount() {
        int n = 0;
        for (int r = 0; r < Rows(); ++r) n += Right(r).IsPaired ? 1 : 0;
        return n;
    }
    bool HandEmpty() { return !TouchInputManager::instance->HasSelectedEmojiButton; }
};

class StraightDrags : public LinkingFeel, public ::testing::WithParamInterface<Board> {};

TEST_P(StraightDrags, LinkExactlyTheButtonAimedAt) {
    const Board& board = GetParam();
    StartLevel(board.level);
    ASSERT_EQ(Rows(), board.rows);
    if (board.layout == Layout::Org)
        Spawner().PattrenMaker_OrgStyle();
    else if (board.layout == Layout::ReverseOrg)
        Spawner().PattrenMaker_ReverseOrgStyle();
    else
        Spawner().PattrenMaker_StarStyle();
    game.Frames(2);
    for (int l = 0; l < Rows(); ++l)
        for (int r = 0; r < Rows(); ++r) {
            SCOPED_TRACE("left " + std::to_string(l) + " to right " + std::to_string(r));
            StraightDrag(Left(l), Right(r), 12);
            game.Frames(2);
            EXPECT_EQ(Links(), (std::map<int, int>{{l, r}}));
            EXPECT_EQ(RightPairedCount(), 1);
            EXPECT_EQ(Right(r).IsPairedTo.get(), &Left(l));
            EXPECT_TRUE(HandEmpty()) << "the release after a link empties the hand";
            EXPECT_EQ(Gm().PairsLeftToMake, Rows() - 1);
            // Undo as a player would: pressing the linked emoji breaks its link and takes it in
            // hand; a tap on the empty area lets it go.
            Tap(Left(l), 3);
            game.ClickAt(EmptyArea());
            EXPECT_TRUE(Links().empty());
            EXPECT_TRUE(HandEmpty());
            ASSERT_TRUE(Gm().GameInProgress);
        }
}

INSTANTIATE_TEST_SUITE_P(
    AllBoards, StraightDrags,
    ::testing::Values(Board{"TwoRowsOrg", 1, 2, Layout::Org}, Board{"TwoRowsReverse", 1, 2, Layout::ReverseOrg},
                      Board{"TwoRowsStar", 1, 2, Layout::Star}, Board{"ThreeRowsOrg", 4, 3, Layout::Org},
                      Board{"ThreeRowsReverse", 4, 3, Layout::ReverseOrg}, Board{"ThreeRowsStar", 4, 3, Layout::Star},
                      Board{"FourRowsOrg", 7, 4, Layout::Org}, Board{"FourRowsReverse", 7, 4, Layout::ReverseOrg},
                      Board{"FourRowsStar", 7, 4, Layout::Star}, Board{"FiveRowsOrg", 15, 5, Layout::Org},
                      Board{"FiveRowsReverse", 15, 5, Layout::ReverseOrg}, Board{"FiveRowsStar", 15, 5, Layout::Star}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkingFeel, TwentyLinksInARowOfEveryTempoAreAllMade) {
    StartLevel(15);
    ASSERT_EQ(Rows(), 5);
    // Quick and slow taps (0.05 s and 0.8 s each), quick and slow drags (0.1 s and 2 s), one
    // straight after the other; the links move around two rows so the board is never finished.
    enum Tempo { QuickTap, SlowTap, QuickDrag, SlowDrag };
    const char* names[] = {"quick tap", "slow tap", "quick drag", "slow drag"};
    std::map<int, int> expected;
    for (int k = 0; k < 20; ++k) {
        Tempo tempo = Tempo(k % 4);
        int l = (k / 2) % 2, r = (k / 4 + k) % 3;
        SCOPED_TRACE(std::string(names[tempo]) + " #" + std::to_string(k) + ": left " + std::to_string(l) +
                     " to right " + std::to_string(r));
        if (tempo == QuickTap || tempo == SlowTap) {
            int frames = tempo == QuickTap ? 3 : 48;
            Tap(Left(l), frames);
            Tap(Right(r), frames);
        } else {
            StraightDrag(Left(l), Right(r), tempo == QuickDrag ? 6 : 120);
        }
        // One-to-one: the new link replaces whatever either end had.
        for (auto it = expected.begin(); it != expected.end();)
            it = (it->first == l || it->second == r) ? expected.erase(it) : std::next(it);
        expected[l] = r;
        EXPECT_EQ(Links(), expected);
        EXPECT_EQ(Gm().PairsLeftToMake, Rows() - int(expected.size()));
        EXPECT_TRUE(HandEmpty());
    }
}

TEST_F(LinkingFeel, QuickTapsMakeEveryLinkWhateverTheHoldLastsInFrames) {
    // A touchpad's tap-to-click hands the game its press and release in the same frame; a quick
    // tap at a high display rate lasts fewer frames than the hold. Neither may swallow a link.
    struct Case {
        int holdFrames; ///< 1 at 60 frames a second, 4 at 240
        int tapFrames;  ///< 0: press and release in the same frame
    };
    for (Case c : {Case{1, 0}, Case{4, 0}, Case{4, 2}}) {
        SCOPED_TRACE("hold " + std::to_string(c.holdFrames) + " frames, tap " + std::to_string(c.tapFrames));
        StartLevel(15);
        TouchInputManager::instance->Binding.HoldSeconds = float(c.holdFrames) / 60.0f;
        game.Frames(1);
        ASSERT_EQ(TouchInputManager::instance->HoldCheckValueAmmount, c.holdFrames);
        auto tap = [&](EmojiButtonData& b) {
            engine::Input::QueuePointerDown(At(b));
            if (c.tapFrames > 0) game.Frames(c.tapFrames);
            engine::Input::QueuePointerUp(At(b));
            game.Frames(2);
        };
        std::map<int, int> expected;
        for (int l = 0; l < Rows() - 1; ++l) {
            SCOPED_TRACE(l);
            tap(Left(l));
            tap(Right(Rows() - 1 - l));
            expected[l] = Rows() - 1 - l;
            EXPECT_EQ(Links(), expected);
            EXPECT_TRUE(HandEmpty());
        }
    }
}

TEST_F(LinkingFeel, AMouseHoveringOverTheOtherColumnNeverLinks) {
    StartLevel(7);
    Tap(Left(0), 3);
    ASSERT_TRUE(Left(0).IsSelected);
    for (int r = 0; r < Rows(); ++r) {
        game.MoveTo(At(Right(r)));
        game.Frames(5);
    }
    EXPECT_TRUE(Links().empty());
    EXPECT_TRUE(Left(0).IsSelected) << "the emoji stays in hand";
    Tap(Right(2), 3);
    EXPECT_EQ(Links(), (std::map<int, int>{{0, 2}}));
}

TEST_F(LinkingFeel, APressOnTheSameColumnKeepsTheEmojiInHand) {
    StartLevel(7);
    Tap(Left(0), 3);
    for (int frames : {3, 30}) {
        Tap(Left(1), frames);
        EXPECT_TRUE(Left(0).IsSelected);
        EXPECT_FALSE(Left(1).IsSelected);
        EXPECT_EQ(TouchInputManager::instance->SelectedEmojiButton.get(), &Left(0));
    }
    Tap(Right(3), 3);
    EXPECT_EQ(Links(), (std::map<int, int>{{0, 3}}));
}

TEST_F(LinkingFeel, ADragThatEndsOffTheButtonsKeepsTheEmojiWithItsLineHome) {
    StartLevel(7);
    Vector2 a = At(Left(1));
    game.PressAt(a);
    for (int i = 1; i <= 10; ++i) game.MoveTo(a + (EmptyArea() - a) * (i / 10.0f));
    game.ReleaseAt(EmptyArea());
    game.Frames(1);
    EXPECT_TRUE(Left(1).IsSelected);
    auto* line = Left(1).myLineRenderer.get();
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->GetPosition(1).x, 0, 1);
    EXPECT_NEAR(line->GetPosition(1).y, 0, 1);
    game.ClickAt(EmptyArea());
    EXPECT_TRUE(HandEmpty()) << "a tap on the empty area lets it go";
}

TEST_F(LinkingFeel, ADragLetGoOnTheEdgeOfATileLinksThatTile) {
    StartLevel(15);
    // Through the middle channel, then onto the lower inner corner of the tile, outside the round
    // area that a passing drag needs.
    const Vector2 from = At(Left(0)), to = At(Right(3));
    const float half = Right(3).gameObject().transform().sizeDelta.y / 2;
    const Vector2 edge = to + Vector2{-half * 0.8f, -half * 0.8f};
    game.PressAt(from);
    for (Vector2 p : {Vector2{540, from.y}, Vector2{540, edge.y}, edge, edge, edge}) game.MoveTo(p);
    EXPECT_FALSE(Right(3).IsPaired) << "not yet: the pointer is only on the tile's edge";
    game.ReleaseAt(edge);
    game.Frames(1);
    EXPECT_EQ(Links(), (std::map<int, int>{{0, 3}}));
    EXPECT_TRUE(HandEmpty());
}

TEST(HoldAmount, FollowsTheFrameRate) {
    struct Case {
        float frameSeconds;
        int frames;
    };
    for (Case c : {Case{1 / 60.0f, 1}, Case{1 / 144.0f, 2}, Case{1 / 240.0f, 4}, Case{1 / 30.0f, 1}, Case{0, 1}})
        EXPECT_EQ(game::LinkTouchBinding::HoldFramesFor(1 / 60.0f, c.frameSeconds), c.frames) << c.frameSeconds;
    EXPECT_EQ(game::LinkTouchBinding::HoldFramesFor(0.2f, 1 / 60.0f), 12);
}

} // namespace
