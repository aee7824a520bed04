/*
 * Builds a board with three dark drop areas in a row and three cards below them. Unlike a board
 * with one shared drop area, each picture here has its own match area. Area, picture and card are
 * added to the spawner's lists from left to right, so the same index means the same column in all
 * three.
 */
#include "puzzle/styles/emoji_match_area_script.hpp"
#include "scenes/game_area/match_boards.hpp"
#include "scenes/game_area/special_board_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {
constexpr float kAreaSize = 290, kGap = 330;
constexpr float kCardSize = 210;
} // namespace

void BuildDarkMatchBoard(GameObject& area, EmojiButtonSpawnerManager& spawner) {
    auto& root = MakeBoardRoot("DarkMatchStyleButtonHolderBase", area);
    spawner.DarkMatchStyleButtonHolderBase = root;
    auto& night = MakePanel("DarkMatchNight", root, {1040, 470}, {0, 240}, Color::Bytes(52, 58, 94), 60);
    night.raycastTarget = false;
    for (int i = 0; i < 3; ++i) {
        // Centres are at x = -330, 0 and 330. At 290 wide, the areas leave 40 between them and
        // stay inside the 1040 wide panel.
        auto& drop = MakePanel("DarkMatchArea" + std::to_string(i), night.gameObject(), {kAreaSize, kAreaSize + 60},
                               {-kGap + kGap * float(i), -10}, Color::Bytes(92, 98, 140), 40);
        spawner.DarkMatchStyleArea.push_back(drop.gameObject().AddComponent<EmojiMatchAreaScript>());
        // The picture is 30 narrower and 40 lower than its area, leaving a rim of the area visible
        // all round.
        auto& sc = MakeShowCase("DarkMatchShowCase" + std::to_string(i), drop.gameObject(), {0, 0},
                                {kAreaSize - 30, kAreaSize + 20}, 1, true);
        if (auto* img = sc.gameObject().GetComponent<Image>()) img->color = Color::Bytes(200, 204, 230);
        spawner.DarkMatchShowEmojiObjects.push_back(sc);
    }
    MakeText("DarkMatchCaption", root, "Drag each emoji onto its shadow", 40, {900, 80}, {0, -60}, Look::Ink);

    auto& cards = MakeRect("DarkMatchCards", root, {1000, 260}, {0, -330});
    for (int i = 0; i < 3; ++i)
        spawner.DarkMatchButtonEmojiButtonObjects.push_back(
            MakeMatchCard("DarkMatchCard" + std::to_string(i), cards, {-kGap + kGap * float(i), 0}, kCardSize));

    // The overlay points at the first card's place, x = -330 and y = -330, and nothing here moves
    // it afterwards.
    spawner.DarkMatchTutorial = MakeTutorialOverlay("DarkMatchTutorial", root, {-kGap, -330}, "Find the shadow with the same shape");
}

} // namespace game::game_area
