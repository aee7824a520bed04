// The spawner's part of the memory board.
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "puzzle/styles/board_seats.hpp"
#include "puzzle/styles/show_picture.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/styles/emoji_hide_and_show_button_data.hpp"
#include "puzzle/touch_input_manager.hpp"

namespace game {
using namespace engine;

// Deals N pairs, one card of each in either column. Both cards of a pair carry the same id, which
// is also the index of their picture in the first match set.
void EmojiButtonSpawnerManager::SpawnEmojiHidAndShow(int N, const MissionDataSetInfo& record) {
    if (HideAndShowStyleButtonHolderBase) HideAndShowStyleButtonHolderBase->SetActive(true);
    NumberOfPairsSpwaned = N;
    CurrentMissionSet = record;
    // The conditional yields a temporary copy, which the reference keeps alive until the function
    // ends.
    const auto& faces = record.EmojiMatchSetToUse.empty() ? std::vector<EmojiPicture>{} : record.EmojiMatchSetToUse[0].ToUse;
    for (int i = 0; i < N; ++i) {
        // The right column is shifted by one: with N = 4 it gets ids 1, 2, 3, 0 beside 0, 1, 2, 3
        // on the left.
        const int j = (i + 1) % N;
        auto place = [&](const std::vector<Ref<EmojiHideAndShowButtonData>>& column, int index, int id) {
            if (size_t(index) >= column.size() || !column[size_t(index)]) return;
            EmojiHideAndShowButtonData& card = *column[size_t(index)];
            card.myId = id;
            if (card.myShowImage && size_t(id) < faces.size()) ShowPicture(*card.myShowImage, faces[size_t(id)].sprite());
        };
        place(HideAndShowEmojiButtonObjectsRightSide, i, j);
        place(HideAndShowEmojiButtonObjectsLeftSide, i, i);
    }
    // The layouts go off before the seating, since an active one could move the cards back to its
    // own order.
    for (auto& layout : HideAndShowStyleLayoutsToTurnOff)
        if (layout) layout->SetEnabled(false);
    // Each column's cards change places from level to level, so no pairing can be learnt by heart.
    BoardSeats::SeatAll(HideAndShowEmojiButtonObjectsLeftSide, BoardSeats::Board::HideAndShowLeft);
    BoardSeats::SeatAll(HideAndShowEmojiButtonObjectsRightSide, BoardSeats::Board::HideAndShowRight);
    if (record.ShowSpecialTutorial && HideAndShowTutorial) HideAndShowTutorial->SetActive(true);
}

// Looks the pair up by the id in hand, so one sweep over both columns finds both cards. Cards
// already matched are skipped and are not turned off a second time.
void EmojiButtonSpawnerManager::RemoveInHandHideAndShow() {
    Log::Info("RemoveInHandHideAndShow");
    auto tim = TouchInputManager::instance;
    const int inHand = tim ? tim->InHandEmojiHideAndShowButtonId : -1;
    for (auto* column : {&HideAndShowEmojiButtonObjectsLeftSide, &HideAndShowEmojiButtonObjectsRightSide})
        for (auto& card : *column)
            if (card && !card->IsUsed && card->myId == inHand) card->TurnOff(1.0f);
    // With -1 in hand, NewInHandCheckHideAndShow stores the next id as the first of a new attempt
    // instead of comparing it.
    if (tim) tim->InHandEmojiHideAndShowButtonId = -1;
}

// Turns down the unmatched cards that are face up, after 1.05 seconds, so a wrong pair can still
// be seen for a moment.
void EmojiButtonSpawnerManager::ResetInHandCardsHideAndShow() {
    Log::Info("ResetInHandCardsHideAndShow");
    for (auto* column : {&HideAndShowEmojiButtonObjectsLeftSide, &HideAndShowEmojiButtonObjectsRightSide})
        for (auto& card : *column)
            if (card && !card->IsUsed && card->IsInShowMode) card->ChangeMyShowState(false, 1.05f);
    // The hand is emptied at once, not when the cards turn, so an id reported during the delay
    // already starts a new attempt.
    if (auto tim = TouchInputManager::instance) tim->InHandEmojiHideAndShowButtonId = -1;
}

} // namespace game
