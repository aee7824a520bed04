// How chain links feel under the finger on the four- and five-chain boards: a straight drag
// between neighbouring columns links exactly the two buttons it joins, chains are drawn by taps
// and strokes of any tempo, a hovering mouse and a press on the column in hand change nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "challenge_fixture.hpp"
#include "engine/ui/input.hpp"

namespace {
using engine::Vector2;
using game::EmojiButton5ConnectData;

struct ChallengeBoard {
    const char* name;
    int challenge; ///< index in the list
    int chains;
};
const ChallengeBoard kBoards[] = {{"FourChains", 0, 4}, {"FiveChains", 8, 5}};

class ChallengeLinkingFeel : public scenario::ChallengeScene {
protected:
    /// A point of the empty board, below the last row.
    Vector2 EmptyBoard() { return {540, At(Button(Columns() - 1, 0)).y - 260}; }
    bool HandEmpty() { return !Hand().HasSelectedEmojiButton5Connect; }

    void StraightDrag(EmojiButton5ConnectData& from, EmojiButton5ConnectData& to, int frames) {
        const Vector2 a = At(from), b = At(to);
        game.PressAt(a);
        for (int i = 1; i <= frames; ++i) game.MoveTo(a + (b - a) * (float(i) / float(frames)));
        game.ReleaseAt(b);
        game.Frames(1);
    }
    /// One stroke through `path` along straight lines from centre to centre, `frames` in all.
    void StraightStroke(const std::vector<EmojiButton5ConnectData*>& path, int frames) {
        const int each = std::max(1, frames / int(path.size() - 1));
        Vector2 p = At(*path[0]);
        game.PressAt(p);
        for (size_t k = 1; k < path.size(); ++k) {
            const Vector2 q = At(*path[k]);
            for (int i = 1; i <= each; ++i) game.MoveTo(p + (q - p) * (float(i) / float(each)));
            p = q;
        }
        game.ReleaseAt(p);
        game.Frames(1);
    }
    void TapFor(EmojiButton5ConnectData& b, int frames) {
        game.PressAt(At(b));
        game.Frames(frames - 1);
        game.ReleaseAt(At(b));
    }
    /// Every link on the board as (column, row of the left end) → row of the right end.
    std::map<std::pair<int, int>, int> Links() {
        std::map<std::pair<int, int>, int> out;
        const int n = Columns();
        for (int c = 0; c + 1 < n; ++c)
            for (int r = 0; r < n; ++r)
                for (int s = 0; s < n; ++s)
                    if (Button(r, c).IsPairedToRight.get() == &Button(s, c + 1)) {
                        EXPECT_EQ(Button(s, c + 1).IsPairedToLeft.get(), &Button(r, c))
                            << "both ends point at each other";
                        out[{c, r}] = s;
                    }
        return out;
    }
    bool ChainLinked(const std::vector<EmojiButton5ConnectData*>& chain) {
        for (size_t c = 0; c + 1 < chain.size(); ++c)
            if (chain[c]->IsPairedToRight.get() != chain[c + 1]) return false;
        return true;
    }
};

class ChallengeStraightDrags : public ChallengeLinkingFeel, public ::testing::WithParamInterface<ChallengeBoard> {};

TEST_P(ChallengeStraightDrags, LinkExactlyTheTwoButtonsJoinedBetweenEveryPairOfNeighbouringColumns) {
    const int n = GetParam().chains;
    for (int c = 0; c + 1 < n; ++c) {
        // A fresh board for each pair of columns, so the links made never finish it.
        StartFromMenu(GetParam().challenge);
        ASSERT_EQ(Columns(), n);
        const int total = Cgm().PairsLeftToMake;
        std::map<std::pair<int, int>, int> expected;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                for (bool rightwards : {true, false}) {
                    SCOPED_TRACE("column " + std::to_string(c) + " row " + std::to_string(i) +
                                 (rightwards ? " to " : " from ") + "column " + std::to_string(c + 1) + " row " +
                                 std::to_string(j));
                    EmojiButton5ConnectData &left = Button(i, c), &right = Button(j, c + 1);
                    if (rightwards)
                        StraightDrag(left, right, 12);
                    else
                        StraightDrag(right, left, 12);
                    // One-to-one on each side: the new link replaces whatever either end had there.
                    for (auto it = expected.begin(); it != expected.end();)
                        it = (it->first.second == i || it->second == j) ? expected.erase(it) : std::next(it);
                    expected[{c, i}] = j;
                    EXPECT_EQ(Links(), expected);
                    EXPECT_EQ(Cgm().PairsLeftToMake, total - int(expected.size()));
                    EXPECT_TRUE(HandEmpty()) << "the stroke is over when it lets go";
                    ASSERT_TRUE(Cgm().GameInProgress);
                }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, ChallengeStraightDrags, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.name); });

class ChallengeTempos : public ChallengeLinkingFeel, public ::testing::WithParamInterface<ChallengeBoard> {};

TEST_P(ChallengeTempos, TapsAndStrokesOfEveryTempoEachLinkTheirWholeChain) {
    StartFromMenu(GetParam().challenge);
    const int n = GetParam().chains;
    const int links = Cgm().PairsLeftToMake;
    // Taps of 0.05, 0.8 and 0.35 s, button by button; strokes of 0.1 and 2 s; one chain each,
    // back to back, until the board is won.
    struct Tempo {
        const char* name;
        bool taps;
        int frames;
    };
    const Tempo tempos[] = {{"quick taps", true, 3},
                            {"quick stroke", false, 6},
                            {"slow taps", true, 48},
                            {"slow stroke", false, 120},
                            {"middling taps", true, 21}};
    for (int id = 0; id < n; ++id) {
        const Tempo& t = tempos[id];
        SCOPED_TRACE(std::string(t.name) + " on chain " + std::to_string(id));
        auto chain = Chain(id);
        if (t.taps) {
            for (size_t k = 0; k < chain.size(); ++k) {
                TapFor(*chain[k], t.frames);
                if (k + 1 < chain.size()) {
                    EXPECT_EQ(Hand().SelectedEmojiButton5Connect.get(), chain[k]) << "a tapped button stays in hand";
                }
            }
        } else {
            StraightStroke(chain, t.frames);
        }
        EXPECT_TRUE(ChainLinked(chain));
        EXPECT_EQ(Cgm().PairsLeftToMake, links - (id + 1) * (n - 1));
        if (id + 1 < n) {
            EXPECT_TRUE(HandEmpty()) << "a chain finished at the last column lets go";
        }
    }
    EXPECT_FALSE(Cgm().GameInProgress);
    EXPECT_TRUE(WaitFor("ChallangeWinScreen"));
}

INSTANTIATE_TEST_SUITE_P(Boards, ChallengeTempos, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeLinkingFeel, QuickTapsLinkChainAfterChainWhateverTheHoldLastsInFrames) {
    // A touchpad's tap-to-click hands the game its press and release in the same frame; a quick
    // tap at a high display rate lasts fewer frames than the hold.
    struct Case {
        int holdFrames; ///< 1 at 60 frames a second, 4 at 240
        int tapFrames;  ///< 0: press and release in the same frame
    };
    for (Case c : {Case{1, 0}, Case{4, 0}, Case{4, 2}}) {
        SCOPED_TRACE("hold " + std::to_string(c.holdFrames) + " frames, tap " + std::to_string(c.tapFrames));
        StartFromMenu(8);
        Hand().Binding.HoldSeconds = float(c.holdFrames) / 60.0f;
        game.Frames(1);
        ASSERT_EQ(Hand().HoldCheckValueAmmount, c.holdFrames);
        for (int id = 0; id < 3; ++id) {
            SCOPED_TRACE(id);
            auto chain = Chain(id);
            for (auto* b : chain) {
                engine::Input::QueuePointerDown(At(*b));
                if (c.tapFrames > 0) game.Frames(c.tapFrames);
                engine::Input::QueuePointerUp(At(*b));
                game.Frames(2);
            }
            EXPECT_TRUE(ChainLinked(chain));
            EXPECT_EQ(Cgm().PairsLeftToMake, 20 - 4 * (id + 1));
            EXPECT_TRUE(HandEmpty());
        }
    }
}

TEST_F(ChallengeLinkingFeel, AMouseHoveringOverTheNextColumnNeverLinks) {
    StartFromMenu(8);
    TapFor(Button(0, 0), 3);
    ASSERT_TRUE(Button(0, 0).IsSelected);
    for (int r = 0; r < Columns(); ++r) {
        game.MoveTo(At(Button(r, 1)));
        game.Frames(5);
    }
    EXPECT_TRUE(Links().empty());
    EXPECT_EQ(Cgm().PairsLeftToMake, 20);
    EXPECT_TRUE(Button(0, 0).IsSelected) << "the emoji stays in hand";
    TapFor(Button(3, 1), 3);
    EXPECT_EQ(Links(), (std::map<std::pair<int, int>, int>{{{0, 0}, 3}}));
}

TEST_F(ChallengeLinkingFeel, APressOnTheColumnInHandKeepsTheHandAndAPressOnTheEmptyBoardLetsGo) {
    StartFromMenu(8);
    for (int column : {0, 2}) {
        SCOPED_TRACE(column);
        TapFor(Button(0, column), 3);
        for (int frames : {3, 30}) {
            TapFor(Button(1, column), frames);
            EXPECT_EQ(Hand().SelectedEmojiButton5Connect.get(), &Button(0, column));
            EXPECT_TRUE(Button(0, column).IsSelected);
            EXPECT_FALSE(Button(1, column).IsSelected);
        }
        game.ClickAt(EmptyBoard());
        EXPECT_TRUE(HandEmpty());
        EXPECT_FALSE(Button(0, column).IsSelected);
    }
    EXPECT_TRUE(Links().empty());
}

TEST_F(ChallengeLinkingFeel, APressOnAnEndColumnTooFarFromTheHandTakesThatButtonAndLinksNothing) {
    struct Case {
        int handColumn, pressedColumn;
    };
    for (Case c : {Case{2, 0}, Case{2, 4}, Case{1, 4}, Case{3, 0}}) {
        SCOPED_TRACE(std::to_string(c.handColumn) + " then " + std::to_string(c.pressedColumn));
        StartFromMenu(8);
        TapFor(Button(0, c.handColumn), 3);
        TapFor(Button(1, c.pressedColumn), 3);
        EXPECT_EQ(Hand().SelectedEmojiButton5Connect.get(), &Button(1, c.pressedColumn));
        EXPECT_TRUE(Button(1, c.pressedColumn).IsSelected);
        EXPECT_FALSE(Button(0, c.handColumn).IsSelected);
        EXPECT_EQ(Cgm().PairsLeftToMake, 20);
        // So the very next press goes on from there.
        const int next = c.pressedColumn == 0 ? 1 : 3;
        TapFor(Button(2, next), 3);
        EXPECT_EQ(Cgm().PairsLeftToMake, 19);
        EXPECT_EQ(Links().size(), 1u);
    }
}

TEST_F(ChallengeLinkingFeel, AStrokeLetGoInTheMiddleLetsGoSoTheNextPressStartsAFreshChain) {
    StartFromMenu(8);
    auto a = Chain(0), b = Chain(1);
    StraightStroke({a[0], a[1], a[2]}, 12);
    EXPECT_EQ(Cgm().PairsLeftToMake, 18);
    EXPECT_TRUE(HandEmpty());
    // Without letting go, this press would link b[1] to the a[2] the stroke reached.
    TapFor(*b[1], 3);
    EXPECT_EQ(Hand().SelectedEmojiButton5Connect.get(), b[1]);
    EXPECT_FALSE(a[2]->IsPairedLeft && a[2]->IsPairedToLeft.get() == b[1]);
    EXPECT_EQ(Cgm().PairsLeftToMake, 18);
}

TEST_F(ChallengeLinkingFeel, AStrokeLetGoOnATilesEdgeLinksThatTile) {
    StartFromMenu(8);
    auto chain = Chain(3);
    // Onto the last column's tile near its corner, outside the round area a passing drag needs.
    const Vector2 from = At(*chain[3]), to = At(*chain[4]);
    const float half = chain[4]->gameObject().transform().sizeDelta.x / 2;
    const Vector2 corner = to + Vector2{-half * 0.8f, -half * 0.8f};
    const float gapX = (from.x + to.x) / 2;
    game.PressAt(from);
    for (Vector2 p : {Vector2{gapX, from.y}, Vector2{gapX, corner.y}, corner, corner, corner}) game.MoveTo(p);
    EXPECT_FALSE(chain[4]->IsPairedLeft) << "not yet: the pointer is only on the tile's edge";
    game.ReleaseAt(corner);
    game.Frames(1);
    EXPECT_EQ(chain[3]->IsPairedToRight.get(), chain[4]);
    EXPECT_TRUE(HandEmpty());
}

} // namespace
