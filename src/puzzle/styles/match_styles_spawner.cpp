// The spawner's part of the box, row and dark match boards.
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite.hpp"
#include "puzzle/styles/board_seats.hpp"
#include "puzzle/styles/show_picture.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/styles/emoji_match_area_script.hpp"
#include "puzzle/styles/emoji_match_button_data.hpp"
#include "puzzle/styles/emoji_match_show_case_script.hpp"
#include "puzzle/touch_input_manager.hpp"

namespace game {
using namespace engine;

namespace {
using SpritePtr = std::shared_ptr<Sprite>;

void Enable(const Ref<LayoutGroup>& layout, bool on) {
    if (layout) layout->SetEnabled(on);
}

// An index past the end gives null, which ShowPicture turns into an image that draws nothing.
SpritePtr PictureOf(const std::vector<EmojiPicture>& list, size_t i) { return i < list.size() ? list[i].sprite() : nullptr; }

// Row and dark match use just the first image of a show case; stepping through several belongs to
// box match.
void SetPicture(const Ref<EmojiMatchShowCaseScript>& showCase, SpritePtr picture) {
    if (showCase && showCase->ToMatchObject0) ShowPicture(*showCase->ToMatchObject0, std::move(picture));
}

// Takes a card out of play. IsUsed stops its glide and keeps row match from choosing it again, and
// the empty hand makes CheckDrop ignore later releases until another card is pressed.
void UseUp(EmojiMatchButtonData& card) {
    card.IsUsed = true;
    card.gameObject().SetActive(false);
    if (auto tim = TouchInputManager::instance) tim->InHandEmojiMatchButtonId = -1;
}

// Cards move to the level's own places, and glide back to those.
void SeatCards(const std::vector<Ref<EmojiMatchButtonData>>& cards, BoardSeats::Board board) {
    // Seating comes before recording: with the old place still in IniPosition, LateUpdate would
    // pull each card back there.
    BoardSeats::SeatAll(cards, board);
    for (auto& card : cards)
        if (card) card->IniPosition = card->transform().position();
}

// The dark picture of an area: the emoji's shape in one deep colour.
SpritePtr Dark(const EmojiPicture& p) { return Sprite::Silhouette(p.emoji, 40, 36, 64); }
} // namespace

// Deals box match as layers, one per group. Every show case but the last gets one picture from
// each group, the last gets the covers that hide the answers, and card i answers group i. The area
// starts at id 0, so the groups are solved in order.
void EmojiButtonSpawnerManager::SpawnEmojiBoxMatch(int N, const MissionDataSetInfo& record) {
    if (BoxMatchStyleButtonHolderBase) BoxMatchStyleButtonHolderBase->SetActive(true);
    // The count and the record are kept because SpawnNextLayerBoxMatch reads both again for each
    // layer.
    NumberOfPairsSpwaned = N;
    CurrentMissionSet = record;
    const auto& S = record.EmojiMatchSetToUse;
    if (BoxMatchStyleArea) BoxMatchStyleArea->myAreaId = 0;
    const size_t L = BoxMatchShowEmojiObjects.size();
    // Written as i + 1 < L because L is unsigned: L - 1 would wrap to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < L; ++i) {
        std::vector<SpritePtr> pictures;
        // Show case i collects picture i of every group: with N = 3, show case 1 gets picture 1 of
        // groups 0, 1 and 2. Stepping all show cases together therefore moves the whole board to
        // the next group.
        for (int g = 0; g < N && size_t(g) < S.size(); ++g) pictures.push_back(PictureOf(S[size_t(g)].ToShowOnly, i));
        if (BoxMatchShowEmojiObjects[i]) BoxMatchShowEmojiObjects[i]->SetEmojiShowCaseDataBoxMatch(pictures);
    }
    if (L > 0 && BoxMatchShowEmojiObjects[L - 1]) BoxMatchShowEmojiObjects[L - 1]->SetEmojiShowCaseDataBoxMatch(ToHideShowCase);
    for (int i = N - 1; i >= 0; --i) {
        if (size_t(i) >= BoxMatchButtonEmojiButtonObjects.size() || !BoxMatchButtonEmojiButtonObjects[size_t(i)]) continue;
        EmojiMatchButtonData& card = *BoxMatchButtonEmojiButtonObjects[size_t(i)];
        card.myId = i;
        if (card.myShowImage && size_t(i) < S.size()) ShowPicture(*card.myShowImage, PictureOf(S[size_t(i)].ToUse, 0));
    }
    Enable(BoxMatchToUseLayoutBehaviorToTurnOff, false);
    // The cards are taken in a fixed order, so their places change from level to level.
    SeatCards(BoxMatchButtonEmojiButtonObjects, BoardSeats::Board::BoxCards);
    if (record.ShowSpecialTutorial && BoxMatchTutorial) BoxMatchTutorial->SetActive(true);
}

// Closes the current layer: uses up the card with the area's id, shows its picture in the last
// show case, moves the area on to the next id and steps the show cases half a second later.
void EmojiButtonSpawnerManager::SpawnNextLayerBoxMatch() {
    if (!BoxMatchStyleArea) return;
    const int a = BoxMatchStyleArea->myAreaId;
    for (auto& card : BoxMatchButtonEmojiButtonObjects)
        if (card && card->myId == a) UseUp(*card);
    const auto& S = CurrentMissionSet.EmojiMatchSetToUse;
    std::vector<SpritePtr> box = ToHideShowCase;
    // There may be fewer covers than groups. Padding with null pictures gives each group a slot:
    // one cover and three groups make a list of three.
    box.resize(std::max(box.size(), size_t(NumberOfPairsSpwaned)));
    // The list is built from the covers each time, so just the current layer shows its answer:
    // with a = 1, slot 1 holds the card's picture and slot 0 is a cover again.
    if (a >= 0 && size_t(a) < box.size() && size_t(a) < S.size()) box[size_t(a)] = PictureOf(S[size_t(a)].ToUse, 0);
    if (!BoxMatchShowEmojiObjects.empty() && BoxMatchShowEmojiObjects.back())
        BoxMatchShowEmojiObjects.back()->SetEmojiShowCaseDataBoxMatch(box);
    // The id moves on at once while the pictures follow later, so a drop within that half second
    // is judged against the next group. After the last group the id equals N, which none of the N
    // dealt cards has.
    BoxMatchStyleArea->myAreaId = a + 1;
    Invoke("ShowNextLayerShowCaseImagesBoxMatches", 0.5f, [this] { ShowNextLayerShowCaseImagesBoxMatches(); });
}

// The last show case steps along with the others, which keeps the answer slot on the same layer as
// the pictures beside it.
void EmojiButtonSpawnerManager::ShowNextLayerShowCaseImagesBoxMatches() {
    for (auto& showCase : BoxMatchShowEmojiObjects)
        if (showCase) showCase->ShowNextImageBoxMatch();
}

// Deals two groups alternately: even cards belong to row 0 and odd ones to row 1. Each area
// accepts the group with its own index.
void EmojiButtonSpawnerManager::SpawnEmojiRowMatch(int N, const MissionDataSetInfo& record) {
    if (RowMatchStyleButtonHolderBase) RowMatchStyleButtonHolderBase->SetActive(true);
    NumberOfPairsSpwaned = N;
    CurrentMissionSet = record;
    const auto& S = record.EmojiMatchSetToUse;
    for (size_t i = 0; i < RowMatchStyleArea.size(); ++i)
        if (RowMatchStyleArea[i]) RowMatchStyleArea[i]->myAreaId = int(i);
    const SpritePtr cover = ToHideShowCase.empty() ? nullptr : ToHideShowCase[0];
    auto header = [&](std::vector<Ref<EmojiMatchShowCaseScript>>& row, size_t group) {
        // Every slot is covered first, then slot 0 is overwritten with the group's sample. The
        // covered slots are filled later by placed cards.
        for (auto& slot : row) SetPicture(slot, cover);
        if (!row.empty() && group < S.size()) SetPicture(row[0], PictureOf(S[group].ToShowOnly, 0));
    };
    header(RowMatchShowEmojiObjects0, 0);
    header(RowMatchShowEmojiObjects1, 1);
    // One picture counter per group: with all cards present, cards 0, 2 and 4 take pictures 0, 1
    // and 2 of group 0, while cards 1 and 3 take pictures 0 and 1 of group 1.
    size_t next[2] = {0, 0};
    for (int i = 0; i < N && size_t(i) < RowMatchButtonEmojiButtonObjects.size(); ++i) {
        if (!RowMatchButtonEmojiButtonObjects[size_t(i)]) continue;
        EmojiMatchButtonData& card = *RowMatchButtonEmojiButtonObjects[size_t(i)];
        const size_t g = size_t(i % 2);
        card.myId = int(g);
        if (card.myShowImage && g < S.size()) ShowPicture(*card.myShowImage, PictureOf(S[g].ToUse, next[g]++));
        // Only the next card in order is in play: a right drop takes the first unused card of
        // its row, which is then always the card in hand.
        card.gameObject().SetActive(i == 0);
    }
    Enable(RowMatchToUseLayoutBehaviorToTurnOff, false);
    // The cards alternate rows in a fixed order, so the rows change places from level to level.
    BoardSeats::SeatAll(RowMatchStyleArea, BoardSeats::Board::RowAreas);
    if (record.ShowSpecialTutorial && RowMatchTutorial) RowMatchTutorial->SetActive(true);
}

// Moves the first unused card of the given row into that row's next slot and brings the following
// card into play.
void EmojiButtonSpawnerManager::SpawnNextUseToRowMatch(int areaId) {
    Enable(RowMatchToUseLayoutBehaviorToTurnOff, true);
    SpritePtr placed;
    // The list's size stands for no card taken; in that case no card is brought in and no slot is
    // counted.
    size_t took = RowMatchButtonEmojiButtonObjects.size();
    for (size_t i = 0; i < RowMatchButtonEmojiButtonObjects.size(); ++i) {
        auto& card = RowMatchButtonEmojiButtonObjects[i];
        if (!card || card->IsUsed || card->myId != areaId) continue;
        placed = card->myShowImage ? card->myShowImage->sprite : nullptr;
        UseUp(*card);
        took = i;
        break;
    }
    if (took < RowMatchButtonEmojiButtonObjects.size()) {
        // The search starts behind the card just taken and ignores the row: taking card 0 of row 0
        // brings in card 1, which belongs to row 1.
        for (size_t i = took + 1; i < RowMatchButtonEmojiButtonObjects.size(); ++i)
            if (auto& card = RowMatchButtonEmojiButtonObjects[i]; card && !card->IsUsed) {
                card->gameObject().SetActive(true);
                break;
            }
        auto& row = areaId != 0 ? RowMatchShowEmojiObjects1 : RowMatchShowEmojiObjects0;
        int& solved = areaId != 0 ? RowMatchShowEmoji1SolvedIndex : RowMatchShowEmoji0SolvedIndex;
        // Counting up before use protects slot 0, which holds the sample: a count of 0 becomes 1
        // and the card lands in slot 1. A card beyond the row's length is counted but not shown.
        solved += 1;
        if (size_t(solved) < row.size()) SetPicture(row[size_t(solved)], placed);
    }
    Enable(RowMatchToUseLayoutBehaviorToTurnOff, false);
}

void EmojiButtonSpawnerManager::SpawnEmojiDarkMatch(int N, const MissionDataSetInfo& record) {
    if (DarkMatchStyleButtonHolderBase) DarkMatchStyleButtonHolderBase->SetActive(true);
    NumberOfPairsSpwaned = N;
    CurrentMissionSet = record;
    const auto& S = record.EmojiMatchSetToUse;
    for (int i = 0; i < N; ++i) {
        // Area i accepts the next card's id, wrapping at the end: with N = 3, areas 0, 1 and 2
        // accept 1, 2 and 0. The dark picture below uses the same j, so an area always shows the
        // shape of the card it takes.
        const int j = (i + 1) % N;
        if (size_t(i) < DarkMatchStyleArea.size() && DarkMatchStyleArea[size_t(i)]) DarkMatchStyleArea[size_t(i)]->myAreaId = j;
        if (size_t(i) < DarkMatchShowEmojiObjects.size() && size_t(j) < S.size() && !S[size_t(j)].ToShowOnly.empty())
            SetPicture(DarkMatchShowEmojiObjects[size_t(i)], Dark(S[size_t(j)].ToShowOnly[0]));
        if (size_t(i) < DarkMatchButtonEmojiButtonObjects.size() && DarkMatchButtonEmojiButtonObjects[size_t(i)]) {
            EmojiMatchButtonData& card = *DarkMatchButtonEmojiButtonObjects[size_t(i)];
            card.myId = i;
            if (card.myShowImage && size_t(i) < S.size()) ShowPicture(*card.myShowImage, PictureOf(S[size_t(i)].ToUse, 0));
        }
    }
    Enable(DarkMatchToUseLayoutBehaviorToTurnOff, false);
    // Each area takes the card after its own, so cards and areas change places from level to level.
    SeatCards(DarkMatchButtonEmojiButtonObjects, BoardSeats::Board::DarkCards);
    BoardSeats::SeatAll(DarkMatchStyleArea, BoardSeats::Board::DarkAreas);
    if (record.ShowSpecialTutorial && DarkMatchTutorial) DarkMatchTutorial->SetActive(true);
}

// Uses up the card with this id and puts its full picture where the dark shape was.
void EmojiButtonSpawnerManager::RemoveInHandDarkMatch(int areaId) {
    SpritePtr picture;
    for (auto& card : DarkMatchButtonEmojiButtonObjects) {
        if (!card || card->myId != areaId) continue;
        picture = card->myShowImage ? card->myShowImage->sprite : nullptr;
        UseUp(*card);
    }
    // The area is searched for by id because its index differs from the id it accepts: with N = 3,
    // id 1 belongs to area 0. The show case shares the area's index, so show case 0 gets the
    // picture.
    for (size_t i = 0; i < DarkMatchStyleArea.size(); ++i)
        if (DarkMatchStyleArea[i] && DarkMatchStyleArea[i]->myAreaId == areaId && i < DarkMatchShowEmojiObjects.size())
            SetPicture(DarkMatchShowEmojiObjects[i], picture);
}

} // namespace game
