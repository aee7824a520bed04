/*
 * Deals the pairs of a level record onto ready-made rows in a shuffled layout and later checks the
 * player's links. SpawnEmojiButtonPairs stores the record and the usable pair count first, because
 * the layout methods, ToUseRows and CheckAllPairs work from them. Each layout gives a picture its
 * index in the record as id, so matching pictures carry equal ids in whichever rows they land.
 */
#include "puzzle/emoji_button_spawner_manager.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "puzzle/perks_manager.hpp"

namespace game {

engine::Ref<EmojiButtonSpawnerManager> EmojiButtonSpawnerManager::instance;

void EmojiButtonSpawnerManager::Awake() {
    // The first one to wake stays the shared instance; a later one does not replace it.
    if (!instance) instance = this;
}

std::vector<engine::Ref<EmojiButtonPairHandler>> EmojiButtonSpawnerManager::ToUseRows() const {
    std::vector<engine::Ref<EmojiButtonPairHandler>> rows;
    // The count starts at -1, which gives an empty list before any level is laid out.
    for (int i = 0; i < NumberOfPairsSpwaned && size_t(i) < EmojiButtonPairObjects.size(); ++i)
        rows.push_back(EmojiButtonPairObjects[size_t(i)]);
    return rows;
}

std::shared_ptr<engine::Sprite> EmojiButtonSpawnerManager::LeftPicture(int k) const {
    // There is no range check here: k must be below the record's pair count, which the limit in
    // SpawnEmojiButtonPairs ensures for the layouts.
    return CurrentMissionSet.EmojiSetsToUse[size_t(k)].LeftSide.sprite();
}
std::shared_ptr<engine::Sprite> EmojiButtonSpawnerManager::RightPicture(int k) const {
    return CurrentMissionSet.EmojiSetsToUse[size_t(k)].RightSide.sprite();
}

void EmojiButtonSpawnerManager::SpawnEmojiButtonPairs(int N, const MissionDataSetInfo& record) {
    if (NormalStyleButtonHolderBase) NormalStyleButtonHolderBase->SetActive(true);
    CurrentMissionSet = record;
    // A level never has more pairs than its record or the board has rows.
    N = std::min({N, int(record.EmojiSetsToUse.size()), int(EmojiButtonPairObjects.size())});
    // Stored before ToUseRows is called, since that reads it.
    NumberOfPairsSpwaned = N;
    if (auto perks = PerksManager::instance) perks->ToUseEmojiButtonPairObjects = ToUseRows();
    if (N <= 0) {
        engine::Log::Error("level record has no pairs to spawn");
        return;
    }
    // The star layout is used only with four or more pairs; smaller levels choose between the two
    // shifted ones.
    if (N > 3) {
        int r = engine::Random::Range(0, 3);
        if (r == 0) PattrenMaker_StarStyle();
        else if (r == 1) PattrenMaker_OrgStyle();
        else PattrenMaker_ReverseOrgStyle();
    } else {
        int r = engine::Random::Range(0, 10);
        if (r % 2 == 1) PattrenMaker_ReverseOrgStyle();
        else PattrenMaker_OrgStyle();
    }
}

void EmojiButtonSpawnerManager::PattrenMaker_OrgStyle() {
    engine::Log::Info("Pattren Maker : Orignal Game Pattren");
    const int N = NumberOfPairsSpwaned;
    for (int i = 0; i < N; ++i) {
        // Shifts the right column by one. With N = 4 the left ids are 0, 1, 2, 3 and the right ids
        // 1, 2, 3, 0, so with two or more pairs no row faces its own partner.
        int j = (i + 1) % N;
        if (auto row = EmojiButtonPairObjects[size_t(i)]) row->SetActive(true, i, LeftPicture(i), j, RightPicture(j));
    }
}

void EmojiButtonSpawnerManager::PattrenMaker_ReverseOrgStyle() {
    engine::Log::Info("Pattren Maker : Reverse Orignal Game Pattren");
    const int N = NumberOfPairsSpwaned;
    for (int i = 0; i < N; ++i) {
        // The same shift applied to the left column: with N = 4 it holds 1, 2, 3, 0 beside 0, 1,
        // 2, 3.
        int j = (i + 1) % N;
        if (auto row = EmojiButtonPairObjects[size_t(i)]) row->SetActive(true, j, LeftPicture(j), i, RightPicture(i));
    }
}

void EmojiButtonSpawnerManager::PattrenMaker_StarStyle() {
    engine::Log::Info("Pattren Maker : Star Pattren");
    const int N = NumberOfPairsSpwaned;
    for (int i = 0; i < N; ++i) {
        // Reverses the right column: 3, 2, 1, 0 for N = 4. With an odd N the middle row holds the
        // same id on both sides.
        int j = N - 1 - i;
        if (auto row = EmojiButtonPairObjects[size_t(i)]) row->SetActive(true, i, LeftPicture(i), j, RightPicture(j));
    }
}

bool EmojiButtonSpawnerManager::CheckAllPairs() {
    bool result = true;
    for (int i = 0; i < NumberOfPairsSpwaned; ++i) {
        auto row = EmojiButtonPairObjects[size_t(i)];
        // Checked before it is combined with result, so rows after a failed one still get their
        // wrong marks. A missing row counts as failed.
        bool ok = row && row->CheckPairs();
        result = result && ok;
    }
    return result;
}

void EmojiButtonSpawnerManager::TurnOffAllTutorials() {
    for (auto* t : {&BoxMatchTutorial, &RowMatchTutorial, &DarkMatchTutorial, &HideAndShowTutorial, &Connect3Tutorial})
        if (*t && (*t)->activeSelf()) (*t)->SetActive(false);
    if (ArrowOpenTutorial && ArrowOpenTutorial->activeSelf()) {
        // This tutorial advances one step per call instead of closing. From 0, three calls show
        // steps 1, 2 and 3, and the fourth hides it.
        ArrowOpenTutorialIndex += 1;
        if (ArrowOpenTutorialIndex > 3) {
            ArrowOpenTutorial->SetActive(false);
        } else if (auto* animator = ArrowOpenTutorial->GetComponent<engine::Animator>()) {
            animator->SetInteger("ArrowBox", ArrowOpenTutorialIndex);
            animator->SetTrigger("Active");
        }
    }
}

} // namespace game
