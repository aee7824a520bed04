// The spawner's part of the arrow grid.
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/styles/emoji_arrow_open_button_data.hpp"

namespace game {
using namespace engine;

// Takes the number of tiles per side and shrinks the cell as it grows, so that sides of 2 to 10
// stay within 980 units before spacing: 7 * 140 = 980, 10 * 90 = 900. Other sizes get 180, the
// same as 5.
float EmojiButtonSpawnerManager::MakeCellSize(int n) {
    switch (n) {
    case 2: return 270;
    case 3: return 240;
    case 4: return 210;
    case 5: return 180;
    case 6: return 160;
    case 7: return 140;
    case 8: return 120;
    case 9: return 100;
    case 10: return 90;
    default: return 180;
    }
}

void EmojiButtonSpawnerManager::SpwanArrowEmojiOpenBoxes(const MissionDataSetInfo& record) {
    if (ArrowOpenButtonHolderBase) ArrowOpenButtonHolderBase->SetActive(true);
    CurrentMissionSet = record;
    const auto& rows = record.EmojiArrowOpenSetToUse.ColumnData;
    const int N = int(rows.size());
    GridValue = N;
    const float cell = MakeCellSize(N);
    if (ArrowOpenGrid) {
        ArrowOpenGrid->constraintCount = N;
        ArrowOpenGrid->cellSize = {cell, cell};
    }
    // Computed from the side, so a record with 4 rows gives 16.
    NumberOfArrowButtonSpwaned = N * N;
    // Drops the previous grid's entries, so the path check below covers only the tiles made here.
    AllArrowObjects.clear();
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            if (!ArrowOpenGrid || !EmojiArrowOpenTemplate) continue;
            EmojiArrowOpenButtonData* tile = EmojiArrowOpenTemplate(ArrowOpenGrid->gameObject());
            if (!tile) continue;
            // The loader keeps grids square; a short row would leave its cell pointing up.
            const auto& line = rows[size_t(i)].RowData;
            tile->SetupArrowButton(size_t(j) < line.size() ? line[size_t(j)] : ArrowDirectionType::Up);
            AllArrowObjects.push_back(tile);
        }
    // The layout is rebuilt before the path check, so the detection lines come on with the tiles
    // in their cells.
    if (ArrowOpenGrid) ArrowOpenGrid->Rebuild();
    CheckAllArrowPathsOfAll();
    if (record.ShowSpecialTutorial && ArrowOpenTutorial) ArrowOpenTutorial->SetActive(true);
}

// Uses two full passes, so every line is off before the first comes on and a line that was already
// active still goes through a fresh activation.
void EmojiButtonSpawnerManager::CheckAllArrowPathsOfAll() {
    for (auto& tile : AllArrowObjects)
        if (tile && tile->DetectionLine) tile->DetectionLine->SetActive(false);
    for (auto& tile : AllArrowObjects)
        if (tile && tile->DetectionLine) tile->DetectionLine->SetActive(true);
}

} // namespace game
