/*
 * Builds a board where one of three cards fills the gap in a row of pictures. BuildBoxMatchBoard
 * lays out the row, the cards and the tutorial, and stores them in the spawner's fields and lists
 * for the game logic to use. While the tutorial is up, its hand reads the same spawner back to
 * find the card to point at.
 */
#include "engine/render/sprite.hpp"
#include "puzzle/styles/emoji_match_area_script.hpp"
#include "puzzle/styles/emoji_match_button_data.hpp"
#include "scenes/game_area/match_boards.hpp"
#include "scenes/game_area/special_board_widgets.hpp"
#include "scenes/ui_factory.hpp"

namespace game::game_area {
using namespace engine;

namespace {
constexpr int kShowCases = 3; // two shown pictures and the box to fill
constexpr float kCaseSize = 250, kCaseGap = 300;
constexpr float kCardSize = 210;

/// Points the guide's hand at the card the box takes next, wherever the level has put it.
class BoxGuideHand : public Component {
public:
    Ref<GameObject> hand;
    void LateUpdate() override {
        auto spawner = EmojiButtonSpawnerManager::instance;
        if (!spawner || !hand || !spawner->BoxMatchStyleArea) return;
        for (auto& card : spawner->BoxMatchButtonEmojiButtonObjects)
            if (card && !card->IsUsed && card->myId == spawner->BoxMatchStyleArea->myAreaId) {
                // Uses the card's stored IniPosition, not its transform, so the hand does not
                // travel with a card being dragged. If no unused card matches, the hand keeps its
                // last place.
                hand->transform().SetPosition(card->IniPosition);
                return;
            }
    }
};
} // namespace

void BuildBoxMatchBoard(GameObject& area, EmojiButtonSpawnerManager& spawner) {
    auto& root = MakeBoardRoot("BoxMatchStyleButtonHolderBase", area);
    spawner.BoxMatchStyleButtonHolderBase = root;

    // The match area is this whole 1000 by 420 panel, not just the tinted case.
    auto& drop = MakePanel("BoxMatchStyleArea", root, {1000, 420}, {0, 220}, Color(1, 1, 1, 0.35f), 60);
    spawner.BoxMatchStyleArea = drop.gameObject().AddComponent<EmojiMatchAreaScript>();
    for (int i = 0; i < kShowCases; ++i) {
        const bool box = i == kShowCases - 1;
        // Centres fall at x = -300, 0 and 300, so the box (i = 2) is the rightmost case.
        auto& sc = MakeShowCase("BoxMatchShowCase" + std::to_string(i), drop.gameObject(),
                                {-kCaseGap + kCaseGap * float(i), -10}, {kCaseSize, kCaseSize + 50}, 3, !box);
        if (box)
            if (auto* img = sc.gameObject().GetComponent<Image>()) img->color = Color::Bytes(255, 236, 179);
        spawner.BoxMatchShowEmojiObjects.push_back(sc);
    }
    for (int g = 0; g < 3; ++g) spawner.ToHideShowCase.push_back(Sprite::Emoji("❓"));
    MakeText("BoxMatchCaption", root, "Drag the emoji that completes the row into the box", 40, {900, 100}, {0, -60}, Look::Ink);

    auto& cards = MakeRect("BoxMatchCards", root, {1000, 260}, {0, -330});
    for (int i = 0; i < 3; ++i)
        spawner.BoxMatchButtonEmojiButtonObjects.push_back(
            MakeMatchCard("BoxMatchCard" + std::to_string(i), cards, {-kCaseGap + kCaseGap * float(i), 0}, kCardSize));

    auto& guide = MakeTutorialOverlay("BoxMatchTutorial", root, {-kCaseGap, -330}, "Drag the missing emoji into the yellow box");
    // The overlay starts at the first card's place, x = -300. Without a child named "Hand" it
    // simply stays there.
    if (Transform* hand = guide.transform().Find("Hand")) guide.AddComponent<BoxGuideHand>().hand = hand->gameObject();
    spawner.BoxMatchTutorial = guide;
}

} // namespace game::game_area
