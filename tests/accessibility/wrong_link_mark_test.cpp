#include <gtest/gtest.h>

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

} // namespace
