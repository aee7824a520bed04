/*
 * Drives the boards by keyboard and measures the cursor's frame in the rendered picture.
 * FrameFaults samples five points across the middle of each side and returns a list of texts,
 * empty when it finds nothing; the tests turn each text into a failure of its own. One test runs
 * once for each listed mission type of the main mode, the other on the connect board, and both
 * measure a second time after Enter has acted on a cell.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <string>

#include "colour_metrics.hpp"
#include "connect_scene_fixture.hpp"
#include "main_mode_fixture.hpp"
#include "puzzle/board_cursor.hpp"
#include "shell/mission_data_manager.hpp"

namespace {
using accessibility::ColourMetrics;
using accessibility::Rgb;
using game::BoardCursor;
using game::MissionType;

// Steps 4 bytes per pixel, so the surface has to be 32-bit, and moves between rows by the pitch,
// which is in bytes and may include padding. The coordinates are not checked here; the caller
// clamps them.
Rgb PixelAt(SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + x * 4), s.format, &r, &g, &b, &a);
    return {r / 255.0, g / 255.0, b / 255.0};
}

/// The cursor's frame as drawn: at the middle of each side its bands show (nothing on the board
/// covers them), and one of them stands 3:1 apart from what lies just outside the frame and from
/// what lies just inside it, the contrast a focus indicator needs.
std::vector<std::string> FrameFaults(testing_support::TestGame& game, const BoardCursor& cursor) {
    std::vector<std::string> faults;
    const engine::GameObject* frame = cursor.Frame();
    if (!cursor.Shown() || !frame) return {"the cursor is not drawn"};
    auto picture = game.Picture();
    if (!picture) return {"no picture"};
    // Corner 0 is used as the bottom left and corner 2 as the top right; these two give all four
    // edges and both midpoints.
    engine::Vector2 c[4];
    frame->transform().GetWorldCorners(c);
    const float dark = BoardCursor::kDarkBand, light = BoardCursor::kLightBand;
    const float midX = (c[0].x + c[2].x) / 2, midY = (c[0].y + c[2].y) / 2;
    struct Side {
        const char* name;
        engine::Vector2 edge, inward;
    } sides[] = {{"top", {midX, c[2].y}, {0, -1}},
                 {"bottom", {midX, c[0].y}, {0, 1}},
                 {"left", {c[0].x, midY}, {1, 0}},
                 {"right", {c[2].x, midY}, {-1, 0}}};
    auto at = [&](engine::Vector2 canvas) {
        // Canvas y grows upwards and picture rows grow downwards, so y is flipped over a height of
        // 1920: canvas y 1900 reads row 20. One canvas unit counts as one pixel, and a point
        // outside the picture reads its border pixel.
        const int x = std::clamp(int(canvas.x), 0, picture->w - 1), y = std::clamp(int(1920 - canvas.y), 0, picture->h - 1);
        return PixelAt(*picture, x, y);
    };
    const Rgb kDark{17 / 255.0, 17 / 255.0, 17 / 255.0}, kWhite{1, 1, 1};
    auto standsOut = [&](const Rgb& next) {
        return std::max(ColourMetrics::ContrastRatio(next, kDark), ColourMetrics::ContrastRatio(next, kWhite)) >= 3;
    };
    for (const Side& s : sides) {
        const std::string side = s.name;
        // From the edge inwards the bands run light, dark, light, and each is sampled at its
        // middle. Were the light band 4 wide and the dark one 6, the samples would lie 2, 7 and 12
        // units in.
        const Rgb outerPx = at(s.edge + s.inward * (light / 2)), darkPx = at(s.edge + s.inward * (light + dark / 2));
        const Rgb innerPx = at(s.edge + s.inward * (light + dark + light / 2));
        // Equal luminance gives a ratio of 1, so the limit of 1.1 leaves room only for a slight
        // difference in brightness.
        if (ColourMetrics::ContrastRatio(darkPx, kDark) > 1.1) faults.push_back(side + ": the dark band is covered");
        if (ColourMetrics::ContrastRatio(outerPx, kWhite) > 1.1 || ColourMetrics::ContrastRatio(innerPx, kWhite) > 1.1)
            faults.push_back(side + ": a light band is covered");
        if (!standsOut(at(s.edge - s.inward * 3))) faults.push_back(side + ": the frame does not stand out from what is around it");
        // Two light bands and the dark one make up the frame's thickness, so this point lies 3
        // units past its inner edge.
        if (!standsOut(at(s.edge + s.inward * (2 * light + dark + 3))))
            faults.push_back(side + ": the frame does not stand out from the item inside it");
    }
    return faults;
}

class CursorOnEveryBoard : public scenario::MainModeScene, public ::testing::WithParamInterface<MissionType> {};

TEST_P(CursorOnEveryBoard, TheFrameIsDrawnOverTheBoardAndStandsOutOnItsColours) {
    engine::World::Reset();
    game.LoadScene(kGameArea);
    game.Frames(1);
    int level = 1;
    const auto& list = game::MissionDataManager::instance->AllMissionsSet;
    // The list counts from 0 and levels from 1: a first match at index 4 starts level 5.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].LevelData.myMissionType == GetParam()) {
            level = int(i) + 1;
            break;
        }
    StartLevel(level);
    game.Frames(2);
    BoardCursor* cursor = nullptr;
    for (BoardCursor* c : game.Object("GameArea").GetComponentsInChildren<BoardCursor>())
        if (c->KeyboardActive()) cursor = c;
    ASSERT_NE(cursor, nullptr);
    game.Key(engine::KeyCode::Right);
    game.Frames(1);
    // ADD_FAILURE does not end the test, so the check after Enter still runs when this one finds
    // faults.
    for (const auto& f : FrameFaults(game, *cursor)) ADD_FAILURE() << f;
    // On an emoji in hand (the selected colour) too, where the board has one.
    game.Key(engine::KeyCode::Return);
    game.Frames(2);
    for (const auto& f : FrameFaults(game, *cursor)) ADD_FAILURE() << "after Enter: " << f;
}

// Each value becomes a separate test, with the enum's number as its name suffix.
INSTANTIATE_TEST_SUITE_P(Styles, CursorOnEveryBoard,
                         ::testing::Values(MissionType::Normal, MissionType::Special3ConnectEmoji,
                                           MissionType::SpecialMatchEmojisInBox, MissionType::SpecialMatchEmojisInRow,
                                           MissionType::SpecialMatchEmojisInDark, MissionType::SpecialHideAndShowEmoji,
                                           MissionType::SpecialArrowEmojiOpen),
                         [](const auto& info) { return std::to_string(int(info.param)); });

class CursorOnTheConnectBoard : public scenario::ConnectScene {};

TEST_F(CursorOnTheConnectBoard, TheFrameStandsOutOnADotAndOnAPath) {
    Start(0);
    auto& cursor = *game.Object("ConnectBoardKeys").GetComponent<BoardCursor>();
    game.Key(engine::KeyCode::Right);
    game.Frames(1);
    for (const auto& f : FrameFaults(game, cursor)) ADD_FAILURE() << "on a dot: " << f;
    const auto path = Solution(1);
    // Puts the cursor straight on the path's first cell, so that Enter acts there and the next
    // arrow key leads to its second cell.
    cursor.MoveTo(View().m_maps[size_t(path[0])]->gameObject());
    game.Key(engine::KeyCode::Return);
    const int col = Model().Col();
    // Cells are numbered row by row, so the difference between neighbours gives the key: with 5
    // columns, 7 to 8 is right, 7 to 6 left, 7 to 12 down and 7 to 2 up.
    game.Key(path[1] == path[0] + 1 ? engine::KeyCode::Right
             : path[1] == path[0] - 1 ? engine::KeyCode::Left
             : path[1] == path[0] + col ? engine::KeyCode::Down
                                        : engine::KeyCode::Up);
    game.Frames(1);
    // The second cell must have taken the first one's colour, or the frame would not be measured
    // on a drawn path; the test stops here if it has not.
    ASSERT_EQ(Model().GetNode(path[1])->Color(), Model().GetNode(path[0])->Color());
    for (const auto& f : FrameFaults(game, cursor)) ADD_FAILURE() << "on a path: " << f;
}

} // namespace
