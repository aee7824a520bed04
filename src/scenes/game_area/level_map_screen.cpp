/*
 * Builds the hidden level map: a card with a title, a milestone banner and twenty points joined by
 * a winding road. One function, placeOf, gives the positions of both the road pieces and the
 * points, which keeps them aligned. The point data goes to the gameplay manager in road order, and
 * the map button shows the screen and then asks the manager to set up its show-case objects.
 */
#include "scenes/game_area/level_map_screen.hpp"

#include "engine/render/line_renderer.hpp"
#include "puzzle/map_level_point_data_set.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {

constexpr int kMapPoints = 20;
constexpr int kMapColumns = 4;

} // namespace

void BuildLevelMapScreen(GameObject& canvas, GameplayManager& gm, Button& mapButton) {
    auto& screen = GameObject::Create("LevelMapScreen", canvas);
    screen.transform().Stretch();
    MakeBackdrop("Backdrop", screen);
    const Vector2 size{1000, 1720};
    auto& card = MakePanel("Card", screen, size, {0, -40}, Look::Background, 56);
    MakeText("Title", card.gameObject(), "Level Map", 84, {700, 110}, {0, size.y / 2 - 90}, Look::Primary);
    auto& showCase = MakePanel("MapLeveShowCaseScreen", card.gameObject(), {760, 100}, {0, size.y / 2 - 200}, Look::Good, 50);
    // The banner covers y 610 to 710, between the title's lower edge at 715 and the top of the
    // road area at 540. It stays hidden until the manager shows it.
    showCase.raycastTarget = false;
    MakeText("Message", showCase.gameObject(), "You reached a milestone!", 48, {700, 80}, {0, 0}, Color::white());
    showCase.gameObject().SetActive(false);
    gm.MapLeveShowCaseScreen = showCase.gameObject();
    auto& close = MakeButton("BtnLevelMapClose", card.gameObject(), "X", {110, 110}, {size.x / 2 - 80, size.y / 2 - 80}, Look::Bad, 52);
    // The capture refers to the game object itself, not to the local name, and the button is a
    // descendant of that object.
    OnClick(close, [&screen] { screen.SetActive(false); });

    auto& road = MakeRect("Road", card.gameObject(), {size.x, size.y - 360}, {0, -140});
    // Rounds up, so a last row that is not full still counts: (20 + 3) / 4 gives 5, and 21 points
    // would give 6.
    const int rows = (kMapPoints + kMapColumns - 1) / kMapColumns;
    auto placeOf = [&](int i) {
        const int row = i / kMapColumns, col = i % kMapColumns;
        const int along = row % 2 == 0 ? col : kMapColumns - 1 - col; // the road winds back and forth
        // Rows climb from the bottom and are centred on 0, from y -580 to 580. Point 3 is at (330,
        // -580); point 4 has row 1, col 0 and so along 3, which puts it straight above at (330,
        // -290). Point 5 then goes back left to x 110.
        return Vector2{-330 + 220 * float(along), -(rows - 1) * 145.0f + 290 * float(row)};
    };
    // Twenty points need nineteen pieces, hence i + 1 in the test. The pieces are made before the
    // points so that the discs cover their ends.
    for (int i = 0; i + 1 < kMapPoints; ++i) {
        auto& seg = MakeRect("RoadPiece" + std::to_string(i), road, {1, 1});
        auto& line = seg.AddComponent<LineRenderer>();
        line.SetPosition(0, placeOf(i));
        line.SetPosition(1, placeOf(i + 1));
        line.startWidth = line.endWidth = 22;
        line.startColor = line.endColor = Color::Bytes(222, 226, 230);
    }
    const char* showCases[] = {"🏆", "👑", "💎", "🚀", "🌟"};
    for (int i = 0; i < kMapPoints; ++i) {
        auto& p = MakeRect("MapPoint" + std::to_string(i), road, {150, 150}, placeOf(i));
        auto circle = [&](const char* name, float d, Color c) -> GameObject& {
            auto& img = MakeRect(name, p, {d, d}).AddComponent<Image>();
            img.shape = Image::Shape::Circle;
            img.color = c;
            img.raycastTarget = false;
            return img.gameObject();
        };
        // The three state discs share one centre. The lock is moved down 36 and the number up 12,
        // so both can be read on a locked point.
        auto& locked = circle("MapLevelLocked", 120, Color::Bytes(206, 212, 218));
        MakeEmoji("Lock", locked, "🔒", {44, 44}, {0, -36});
        auto& active = circle("MapLevelActiveObject", 140, Look::Primary);
        auto& done = circle("MapLevelCompletedObject", 120, Look::Good);
        MakeEmoji("Check", done, "✅", {64, 64});
        auto& number = MakeText("MapLevelNumberText", p, "", 48, {110, 64}, {0, 12}, Look::Ink);
        auto& point = p.AddComponent<MapLevelPointDataSet>();
        point.MapLevelLocked = locked;
        point.MapLevelActiveObject = active;
        point.MapLevelCompletedObject = done;
        point.MapLevelNumberText = number;
        // Every point gets its own hidden copy of all the show-case emoji, in the array's order,
        // so an index into EmojiShowObjects means the same picture at each point.
        for (int k = 0; k < int(std::size(showCases)); ++k) {
            auto& e = MakeEmoji("EmojiShow" + std::to_string(k), p, showCases[k], {130, 130});
            e.gameObject().SetActive(false);
            point.EmojiShowObjects.push_back(e.gameObject());
        }
        point.EmojiShowCaseAnim = AddAnimation(p, PulseClip("MapPulse", 1.12f, 1.0f, true), false);
        // Entries follow the road: 0 is at the bottom left and 19 at the top right.
        gm.ToShowMapLevelPoints.push_back(point);
    }
    screen.SetActive(false);
    // The screen is inactive when this click comes, so the lookup has to find inactive objects
    // too. With no manager or no screen the click does nothing.
    OnClick(mapButton, [] {
        auto g = GameplayManager::instance;
        GameObject* map = GameObject::FindAnywhere("LevelMapScreen");
        if (!g || !map) return;
        map->SetActive(true);
        g->SetMapLevelShowCaseingObjects();
    });
}

} // namespace game::game_area
