// The spawner's part of the three-connect board.
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/styles/emoji_button_3connect_pair_handler.hpp"

namespace game {
using namespace engine;

// Returns the rows in play, limited to the stored pair count. Null rows are kept in the list, so
// CheckAllPairs_3Connect counts them as unsolved.
std::vector<Ref<EmojiButton3ConnectPairHandler>> EmojiButtonSpawnerManager::ToUseRows3Connect() const {
    std::vector<Ref<EmojiButton3ConnectPairHandler>> rows;
    for (int i = 0; i < NumberOfPairsSpwaned && size_t(i) < EmojiButtonPair3ConnectObjects.size(); ++i)
        rows.push_back(EmojiButtonPair3ConnectObjects[size_t(i)]);
    return rows;
}

void EmojiButtonSpawnerManager::SpawnEmojiButtonPairs3Connect(int N, const MissionDataSetInfo& record) {
    if (Connect3StyleButtonHolderBase) Connect3StyleButtonHolderBase->SetActive(true);
    // The loader guarantees three chains; a board with fewer rows plays what it holds.
    NumberOfPairsSpwaned = std::min({N, int(record.Emoji3ConnectSetToUse.size()), int(EmojiButtonPair3ConnectObjects.size())});
    // Must be stored, like the row count, before a pattern is laid out: FillRows reads both from
    // the spawner. The set may hold more chains than rows, and the surplus stays unused.
    CurrentMissionSet = record;
    const int r = Random::Range(0, 3);
    // A tutorial board takes the star pattern whatever was drawn.
    if (record.ShowSpecialTutorial) {
        if (Connect3Tutorial) Connect3Tutorial->SetActive(true);
        PattrenMaker_StarStyle_3Connect();
    } else if (r == 0) {
        PattrenMaker_OrgStyle_3Connect();
    } else if (r == 1) {
        PattrenMaker_StarStyle_3Connect();
    } else {
        PattrenMaker_ReverseOrgStyle_3Connect();
    }
}

namespace {
// Each function maps row k to the chain shown on that side and must return 0..N-1, since chains
// and rows are indexed unchecked. The count was capped by both lists beforehand, and at zero the
// loop never runs, so the modulo functions never divide by zero.
void FillRows(EmojiButtonSpawnerManager& s, int (*left)(int, int), int (*mid)(int, int), int (*right)(int, int)) {
    const int N = s.NumberOfPairsSpwaned;
    const auto& chains = s.CurrentMissionSet.Emoji3ConnectSetToUse;
    for (int k = 0; k < N; ++k) {
        const int l = left(k, N), m = mid(k, N), r = right(k, N);
        if (auto row = s.EmojiButtonPair3ConnectObjects[size_t(k)])
            row->SetActive(true, l, chains[size_t(l)].LeftSide.sprite(), m, chains[size_t(m)].MidSide.sprite(), r,
                           chains[size_t(r)].RightSide.sprite());
    }
}
} // namespace

// With three rows the sides read 0-1-2, 1-2-0 and 2-0-1, so no row starts with two pieces of one
// chain.
void EmojiButtonSpawnerManager::PattrenMaker_OrgStyle_3Connect() {
    Log::Info("Pattren Maker : Orignal Game Pattren 3 Connect");
    FillRows(*this, [](int k, int) { return k; }, [](int k, int n) { return (k + 1) % n; }, [](int k, int n) { return (k + 2) % n; });
}

// Only the middle column is reversed: three rows read 0-2-0, 1-1-1 and 2-0-2, which leaves the
// centre row already in line.
void EmojiButtonSpawnerManager::PattrenMaker_StarStyle_3Connect() {
    Log::Info("Pattren Maker : Star Pattren 3 Connect");
    FillRows(*this, [](int k, int) { return k; }, [](int k, int n) { return n - 1 - k; }, [](int k, int) { return k; });
}

// Mirrors the first pattern left to right: three rows read 2-1-0, 0-2-1 and 1-0-2.
void EmojiButtonSpawnerManager::PattrenMaker_ReverseOrgStyle_3Connect() {
    Log::Info("Pattren Maker : Reverse Orignal Game Pattren 3 Connect");
    FillRows(*this, [](int k, int n) { return (k + 2) % n; }, [](int k, int n) { return (k + 1) % n; }, [](int k, int) { return k; });
}

bool EmojiButtonSpawnerManager::CheckAllPairs_3Connect() {
    bool result = true;
    for (auto& row : ToUseRows3Connect()) {
        // CheckPairs is called before the results are combined, so a failed row does not stop the
        // later ones from being checked. A null row fails the board, while a board with no rows
        // passes.
        const bool ok = row && row->CheckPairs();
        result = result && ok;
    }
    return result;
}

} // namespace game
