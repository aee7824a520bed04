/*
 * Fills in the level points of the header strip and the level map from the current level. The two
 * strip methods take ActiveLevel as they find it and compute each point's level from a first
 * level, while SetMapLevelShowCaseingObjects loads ActiveLevel from GameDataHandler itself.
 * ActiveLevel must therefore be current before a strip is drawn.
 */
#include "engine/core/game_object.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/game_data_handler.hpp"

// Where the player stands: the five-point strip of the level header and the level map.
namespace game {
using namespace engine;

namespace {
constexpr int kLevelsPerBlock = 5;
constexpr int kMapShowCaseEvery = 20;
constexpr float kStripFillPerPoint = 0.25f;

LevelPointStateType PointState(int level, int current) {
    if (level == current) return LevelPointStateType::Active;
    return level < current ? LevelPointStateType::Completed : LevelPointStateType::Locked;
}

// The levels after which the gift screen opens: 5, then 9, 14, 19, …
bool IsGiftLevel(int level) { return level == 5 || (level >= 6 && (level + 1) % kLevelsPerBlock == 0); }
} // namespace

void GameplayManager::ShowStyleLevelPointsInProgresion() {
    const int n = ActiveLevel;
    // Below level 6 the start keeps the value it already has. From 6 on it rounds down to a
    // multiple of five: level 7 gives 5, so five points show 5 to 9.
    if (n >= 6) ToSetLevelNoStart = (n / kLevelsPerBlock) * kLevelsPerBlock;
    const int s = ToSetLevelNoStart;
    for (size_t i = 0; i < ToShowLevelPoints.size(); ++i) {
        auto& point = ToShowLevelPoints[i];
        if (!point) continue;
        const int level = s + int(i);
        point->SetLevelPointData(PointState(level, n), level, i + 1 == ToShowLevelPoints.size());
    }
    // Level 5 fills the strip with (5 - 1) * 0.25 = 1, level 7 gives 7 % 5 = 2 and so 0.5, and
    // level 10 starts again at 0.
    if (LevelFillImage)
        LevelFillImage->fillAmount = kStripFillPerPoint * float(n <= kLevelsPerBlock ? n - 1 : n % kLevelsPerBlock);
}

void GameplayManager::ShowStyleLevelPointsInScroll() {
    const int n = ActiveLevel;
    ToSetLevelNoStart = n - 2;
    if (LevelScrollAnimDummyShow) LevelScrollAnimDummyShow->SetActive(true);
    for (size_t i = 0; i < ToShowLevelPoints.size(); ++i) {
        auto& point = ToShowLevelPoints[i];
        if (!point) continue;
        const int level = n - 2 + int(i);
        // At level 1 the first two slots would be -1 and 0, so they are hidden and the dummy goes
        // with them. From level 3 on no slot is hidden.
        if (level < 1) {
            point->gameObject().SetActive(false);
            if (LevelScrollAnimDummyShow) LevelScrollAnimDummyShow->SetActive(false);
            continue;
        }
        point->gameObject().SetActive(true);
        point->SetLevelPointData(PointState(level, n), level, level >= n && IsGiftLevel(level));
    }
    if (LevelFillImage) LevelFillImage->fillAmount = 1;
}

void GameplayManager::SetMapLevelShowCaseingObjects() {
    if (MapLeveShowCaseScreen) MapLeveShowCaseScreen->SetActive(false);
    auto data = GameDataHandler::instance;
    ActiveLevel = data ? data->GetCurrentLevel() : 1;
    int showCase = 0;
    for (size_t i = 0; i < ToShowMapLevelPoints.size(); ++i) {
        auto& point = ToShowMapLevelPoints[i];
        if (!point) continue;
        // Taken from the slot and not from a counter, so an empty slot does not shift the numbers
        // after it: slot 3 is level 15.
        const int number = kLevelsPerBlock * int(i);
        MapLevelPointStateType state = MapLevelPointStateType::Locked;
        if (number == ActiveLevel) {
            state = MapLevelPointStateType::Active;
            if (MapLeveShowCaseScreen) MapLeveShowCaseScreen->SetActive(true);
        } else if (number < ActiveLevel) {
            state = MapLevelPointStateType::Completed;
        }
        point->SetMapLevelPointData(state, number, -1);
        // This second call replaces the state set just before, so points 0, 20, 40 and the last
        // one show an emoji even when completed or active.
        if (number % kMapShowCaseEvery == 0 || i + 1 == ToShowMapLevelPoints.size())
            point->SetMapLevelPointData(MapLevelPointStateType::EmojiShow, number, showCase++);
    }
}

} // namespace game
