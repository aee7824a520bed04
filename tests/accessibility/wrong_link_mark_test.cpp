#include <gtest/gtest.h>

#include "challenge_fixture.hpp"
#include "main_mode_fixture.hpp"

namespace {

class WrongLinkMark : public scenario::MainModeScene {};

// When the board turns a wrong link red at the check after the last link, its two emoji also
// carry a mark that is no colour; the rightly linked ones carry none.
TEST_F(WrongLinkMark, MarksBothEndsOfAWrongLinkAndNoOther) {
    StartLevel(5);
    LoseBoard();
    ASSERT_TRUE(game.RunUntil([&] { return Left(0).IsWrong; }, 3)) << "the check found the wrong links";
    game.Frames(2);
    for (int r = 0; r < Rows(); ++r)
        for (auto* b : {&Left(r), &Right(r)}) {
            ASSERT_TRUE(b->WrongMark) << b->gameObject().Path();
            EXPECT_EQ(b->WrongMark->activeSelf(), b->IsWrong) << b->gameObject().Path();
        }
    int marked = 0;
    for (int r = 0; r < Rows(); ++r) marked += Left(r).WrongMark->activeSelf() + Right(r).WrongMark->activeSelf();
    EXPECT_EQ(marked, 4) << "two wrong links, four ends";
}

/// On a chain board a button has a link on each side; the cross sits on the side that is wrong.
template <class Button> int CheckSideMarks(const std::vector<Button*>& buttons) {
    int marks = 0;
    for (Button* b : buttons) {
        const std::string at = b->gameObject().Path();
        for (auto [mark, wrong] : {std::pair{b->WrongMarkLeft.get(), b->IsWrongLeft}, {b->WrongMarkRight.get(), b->IsWrongRight}}) {
            if (!mark) {
                EXPECT_FALSE(wrong) << at << ": a side that can be wrong has no mark";
                continue;
            }
            EXPECT_EQ(mark->activeInHierarchy(), wrong) << at;
            marks += mark->activeInHierarchy();
        }
    }
    return marks;
}

TEST_F(WrongLinkMark, OnTheThreeConnectBoardMarksEachWrongLinkAtBothEnds) {
    StartLevel(LevelOf(game::MissionType::Special3ConnectEmoji, false));
    // Chain 0 ends in chain 1's right emoji and chain 1 in chain 0's: two wrong links.
    Chain(Find(0, 0), Find(1, 0), Find(2, 1));
    Chain(Find(0, 1), Find(1, 1), Find(2, 0));
    EXPECT_EQ(CheckSideMarks(std::vector{Find(1, 0), Find(2, 1)}), 0) << "no mark before the check";
    Chain(Find(0, 2), Find(1, 2), Find(2, 2));
    ASSERT_TRUE(WaitFor("LoseScreen", 6));
    std::vector<game::EmojiButton3ConnectData*> all;
    for (int column = 0; column < 3; ++column)
        for (int id = 0; id < 3; ++id) all.push_back(Find(column, id));
    EXPECT_EQ(CheckSideMarks(all), 4) << "two wrong links, four ends";
    EXPECT_TRUE(Find(1, 0)->WrongMarkRight->activeInHierarchy());
    EXPECT_TRUE(Find(2, 1)->WrongMarkLeft->activeInHierarchy());
}

class ChallengeWrongLinkMark : public scenario::ChallengeScene {};

TEST_F(ChallengeWrongLinkMark, OnAChallengeBoardMarksEveryLinkTheCheckTurnsRed) {
    StartFromMenu(8);
    auto a = Chain(0), b = Chain(1);
    // Two chains swapped between columns 2 and 3; the rest right.
    Draw({a[0], a[1], a[2], b[3], b[4]});
    Draw({b[0], b[1], b[2], a[3], a[4]});
    for (int id = 2; id < 5; ++id) Draw(Chain(id));
    ASSERT_TRUE(WaitFor("ChallangeLoseScreen"));
    std::vector<game::EmojiButton5ConnectData*> all;
    for (int id = 0; id < 5; ++id)
        for (auto* x : Chain(id)) all.push_back(x);
    EXPECT_GE(CheckSideMarks(all), 2) << "a wrong link is marked at both of its ends";
}

} // namespace
