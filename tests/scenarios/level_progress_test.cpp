/*
 * Checks how progress is shown in main mode: the strip of five levels, the scrolling strip centred
 * on the current level, and the level map opened from the menu. The fixtures reduce the points on
 * the screen to plain lists and indices, so that a whole strip is compared at once. The five-level
 * strip and the map are built by starting the game at a stored level, while the scrolling strip is
 * redrawn by a direct call after the level has been changed.
 */
#include <gtest/gtest.h>

#include "main_mode_fixture.hpp"
#include "shell/game_data_handler.hpp"

using namespace engine;
using namespace game;

namespace {

using State = LevelPointStateType;

class LevelProgress : public scenario::MainModeScene {
protected:
    std::vector<int> Numbers() {
        std::vector<int> out;
        for (auto& p : Gm().ToShowLevelPoints) out.push_back(p->myLevelNumber);
        return out;
    }
    // Gives the position in the strip, not the level number, and -1 when no point is active. It
    // stops at the first match, so a second active point has to be caught by checking the states
    // one by one.
    int ActiveIndex() {
        for (size_t i = 0; i < Gm().ToShowLevelPoints.size(); ++i)
            if (Gm().ToShowLevelPoints[i]->myLevelPointState == State::Active) return int(i);
        return -1;
    }
    std::vector<bool> Gifts() {
        std::vector<bool> out;
        for (auto& p : Gm().ToShowLevelPoints) out.push_back(p->LevelGiftObject->activeSelf());
        return out;
    }
};

// One level with the strip it should give: the number on the first point, the position of the
// level from 0 to 4, and the fill of the bar, which is that position divided by 4.
struct StripCase {
    int level;
    int first;
    int active;
    float fill;
};

class ProgressStrip : public LevelProgress, public ::testing::WithParamInterface<StripCase> {};

TEST_P(ProgressStrip, ShowsTheBlockOfTheLevelWithTheGiftAtItsEnd) {
    const StripCase c = GetParam();
    StartLevel(c.level);
    EXPECT_EQ(Numbers(), (std::vector<int>{c.first, c.first + 1, c.first + 2, c.first + 3, c.first + 4}));
    EXPECT_EQ(ActiveIndex(), c.active);
    for (int i = 0; i < 5; ++i) {
        auto& p = *Gm().ToShowLevelPoints[size_t(i)];
        EXPECT_EQ(p.myLevelPointState, i < c.active    ? State::Completed
                                       : i == c.active ? State::Active
                                                       : State::Locked)
            << i;
        EXPECT_EQ(p.LevelDoneObject->activeSelf(), i < c.active) << i;
        EXPECT_EQ(p.LevelActiveObject->activeSelf(), i == c.active) << i;
        EXPECT_EQ(p.LevelNumberText->text, std::to_string(c.first + i));
    }
    EXPECT_EQ(Gifts(), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_FLOAT_EQ(Gm().LevelFillImage->fillAmount, c.fill);
}

// Level 3 is at position 2 of the block from 1 to 5, so the bar is at 2 / 4 = 0.5; level 23 is at
// position 3 of 20 to 24, giving 0.75. Level 5 closes the first block, yet level 6 is shown in a
// block that starts with 5 again.
INSTANTIATE_TEST_SUITE_P(Levels, ProgressStrip,
                         ::testing::Values(StripCase{1, 1, 0, 0}, StripCase{3, 1, 2, 0.5f}, StripCase{5, 1, 4, 1},
                                           StripCase{6, 5, 1, 0.25f}, StripCase{9, 5, 4, 1}, StripCase{10, 10, 0, 0},
                                           StripCase{14, 10, 4, 1}, StripCase{23, 20, 3, 0.75f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(LevelProgress, TheScrollingStripCentresTheLevelAndMarksGiftsAhead) {
    StartLevel(1);
    struct Case {
        int level;
        std::vector<bool> shown;
        std::vector<bool> gifts;
    };
    // The strip runs from two levels before the current one to two after it. Level 1 would begin
    // at -1 and 0, so those two points are hidden. Level 4 shows 2 to 6, with the gift of level 5
    // at position 3; level 12 shows 10 to 14, with the gift at position 4.
    for (const Case& c : {Case{1, {false, false, true, true, true}, {false, false, false, false, false}},
                          Case{4, {true, true, true, true, true}, {false, false, false, true, false}},
                          Case{8, {true, true, true, true, true}, {false, false, false, true, false}},
                          Case{9, {true, true, true, true, true}, {false, false, true, false, false}},
                          Case{12, {true, true, true, true, true}, {false, false, false, false, true}}}) {
        // Changes the level in the running scene and redraws, so the cases also check that nothing
        // of the previous one is left on the points.
        Gm().ActiveLevel = c.level;
        Gm().ShowStyleLevelPointsInScroll();
        std::vector<bool> shown;
        for (auto& p : Gm().ToShowLevelPoints) shown.push_back(p->gameObject().activeSelf());
        EXPECT_EQ(shown, c.shown) << c.level;
        EXPECT_EQ(Gifts(), c.gifts) << c.level;
        EXPECT_EQ(Gm().ToShowLevelPoints[2]->myLevelPointState, State::Active) << c.level;
        EXPECT_EQ(Gm().ToShowLevelPoints[2]->myLevelNumber, c.level);
        // Level 3 is the first with two real levels before it, which is where this object starts
        // to be shown.
        EXPECT_EQ(Gm().LevelScrollAnimDummyShow->activeSelf(), c.level > 2) << c.level;
        EXPECT_FLOAT_EQ(Gm().LevelFillImage->fillAmount, 1);
    }
}

class LevelMap : public LevelProgress {
protected:
    /// The menu's level map, opened as the player does.
    void OpenMap(int level) {
        // Starts from an empty world, and the prefs are written before the load so that the menu
        // opens with the chosen level.
        World::Reset();
        PlayerPrefs::SetInt("IniSystemsValues", 1);
        PlayerPrefs::SetInt("_Level", level);
        game.LoadScene(kGameArea);
        game.Frames(2);
        game.Click("BtnLevelMap");
    }
    // Point i stands for level 5 * i, so point 2 carries the number 10.
    MapLevelPointDataSet& Point(int i) { return *Gm().ToShowMapLevelPoints[size_t(i)]; }
    // Position of the first show case object that is switched on, or -1 for a point that shows
    // none.
    int ShownCase(int i) {
        auto& objs = Point(i).EmojiShowObjects;
        for (size_t k = 0; k < objs.size(); ++k)
            if (objs[k]->activeSelf()) return int(k);
        return -1;
    }
};

TEST_F(LevelMap, APointEveryFiveLevelsAndAShowCaseEveryTwenty) {
    OpenMap(10);
    ASSERT_TRUE(game.IsActive("LevelMapScreen"));
    const int last = int(Gm().ToShowMapLevelPoints.size()) - 1;
    // Makes sure that points 1 to 3, checked one by one below, exist and are not the last point,
    // which is a show case whatever its number.
    ASSERT_GE(last, 5);
    EXPECT_TRUE(game.IsActive("MapLeveShowCaseScreen")) << "level 10 is on the map";
    EXPECT_EQ(Point(1).myMapLevelPointState, MapLevelPointStateType::Completed);
    EXPECT_TRUE(Point(1).MapLevelCompletedObject->activeSelf());
    EXPECT_EQ(Point(2).myMapLevelPointState, MapLevelPointStateType::Active);
    EXPECT_TRUE(Point(2).MapLevelActiveObject->activeSelf());
    EXPECT_EQ(Point(2).MapLevelNumberText->text, "10");
    EXPECT_TRUE(Point(2).MapLevelNumberText->gameObject().activeSelf());
    EXPECT_EQ(Point(3).myMapLevelPointState, MapLevelPointStateType::Locked);
    EXPECT_TRUE(Point(3).MapLevelLocked->activeSelf());
    // Numbers 0, 20, 40, … and the last point show the show cases in turn, and nothing else.
    int expected = 0;
    for (int i = 0; i <= last; ++i) {
        // 5 * i is a multiple of 20 at points 0, 4, 8 and so on; the last point counts as well
        // even when its number is not.
        const bool showCase = (5 * i) % 20 == 0 || i == last;
        EXPECT_EQ(Point(i).myMapLevelPointState == MapLevelPointStateType::EmojiShow, showCase) << i;
        // The counter grows with the show cases and not with the points, and wraps round when
        // there are more show cases than objects to show.
        EXPECT_EQ(ShownCase(i), showCase ? expected % int(Point(i).EmojiShowObjects.size()) : -1) << i;
        if (showCase) {
            EXPECT_FALSE(Point(i).MapLevelLocked->activeSelf()) << i;
            EXPECT_FALSE(Point(i).MapLevelNumberText->gameObject().activeSelf()) << i;
            ++expected;
        }
    }
    game.Click("BtnLevelMapClose");
    EXPECT_FALSE(game.IsActive("LevelMapScreen"));
}

// Level 7 lies between the points for 5 and 10: the first is completed, the second still locked,
// and neither is active, so the milestone screen stays closed.
TEST_F(LevelMap, ALevelBetweenThePointsShowsNoMilestone) {
    OpenMap(7);
    EXPECT_FALSE(game.IsActive("MapLeveShowCaseScreen"));
    EXPECT_EQ(Point(1).myMapLevelPointState, MapLevelPointStateType::Completed);
    EXPECT_EQ(Point(2).myMapLevelPointState, MapLevelPointStateType::Locked);
    EXPECT_EQ(Gm().ActiveLevel, 7);
}

} // namespace
