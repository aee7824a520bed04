/*
 * Builds the row match board and registers its parts with the spawner: two drop areas, a slot list
 * for each row, six stacked cards and the tutorial. The lists are filled in loop order, so a
 * position in a list tells which row, slot or card it is.
 */
#include "engine/render/sprite.hpp"
#include "puzzle/styles/emoji_match_area_script.hpp"
#include "scenes/game_area/match_boards.hpp"
#include "scenes/game_area/special_board_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {
constexpr int kSlots = 4; // the header and three places
constexpr float kSlotSize = 190, kSlotGap = 225;
constexpr float kRowY[] = {380, 110};
constexpr float kCardSize = 210, kCardsY = -360;
} // namespace

void BuildRowMatchBoard(GameObject& area, EmojiButtonSpawnerManager& spawner) {
    auto& root = MakeBoardRoot("RowMatchStyleButtonHolderBase", area);
    spawner.RowMatchStyleButtonHolderBase = root;
    for (int r = 0; r < 2; ++r) {
        auto& row = MakePanel("RowMatchArea" + std::to_string(r), root, {1000, 240}, {0, kRowY[r]},
                              r == 0 ? Color::Bytes(208, 235, 255, 200) : Color::Bytes(255, 222, 235, 200), 60);
        spawner.RowMatchStyleArea.push_back(row.gameObject().AddComponent<EmojiMatchAreaScript>());
        // Has to be a reference, so that the slots land in the spawner's own list for this row and
        // not in a copy.
        auto& slots = r == 0 ? spawner.RowMatchShowEmojiObjects0 : spawner.RowMatchShowEmojiObjects1;
        for (int s = 0; s < kSlots; ++s) {
            // The four centres fall at -337.5, -112.5, 112.5 and 337.5, symmetric in the row, with
            // 35 between slots 190 wide. Slot 0 is the row's header and gets its own tint.
            auto& sc = MakeShowCase("RowMatchSlot" + std::to_string(r) + std::to_string(s), row.gameObject(),
                                    {-kSlotGap * 1.5f + kSlotGap * float(s), 0}, {kSlotSize, kSlotSize}, 1, s == 0);
            if (s == 0)
                if (auto* img = sc.gameObject().GetComponent<Image>()) img->color = Color::Bytes(255, 236, 179);
            slots.push_back(sc);
        }
    }
    spawner.ToHideShowCase.push_back(Sprite::Emoji("❔"));
    MakeText("RowMatchCaption", root, "Drag each emoji into the row it belongs to", 40, {900, 80}, {0, -60}, Look::Ink);

    // One card is in play at a time, the next in order, so all of them wait in one place.
    auto& cards = MakeRect("RowMatchCards", root, {1000, 500}, {0, kCardsY});
    // Two rows with three places each need six cards; change this count together with `kSlots` or
    // the number of rows.
    for (int i = 0; i < 6; ++i) {
        auto& card = MakeMatchCard("RowMatchCard" + std::to_string(i), cards, {0, 0}, kCardSize);
        // The cards share one spot, so only the first keeps its "Rest" object, which sits beside
        // the card under the same parent.
        if (Transform* rest = i > 0 ? card.transform().parent()->Find("Rest") : nullptr) rest->gameObject().SetActive(false);
        spawner.RowMatchButtonEmojiButtonObjects.push_back(card);
    }

    spawner.RowMatchTutorial = MakeTutorialOverlay("RowMatchTutorial", root, {0, kCardsY}, "Drag each emoji into its row");
}

} // namespace game::game_area
