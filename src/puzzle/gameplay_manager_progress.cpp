/*
 * Shows the player's place among the levels, on the header strip and on the level map. SetHeader
 * picks one of two strip styles: blocks of levels that change every five, or a window that follows
 * the current level. Both strips read ActiveLevel, which must be set first, while the map
 * refreshes it from the player data itself. Unset points are skipped without shifting the numbers
 * of the others.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/saturating.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/game_data_handler.hpp"

// Where the player stands: the five-point strip of the level header and the level map.
namespace game {
using namespace engine;

namespace {
constexpr int kLevelsPerBlock = 5;
constexpr int kMapShowCaseEvery = 20;
// Five points have four gaps, so one step is a quarter of the bar.
constexpr float kStripFillPerPoint = 0.25f;

LevelPointStateType PointState(int level, int current) {
    if (level == current) return LevelPointStateType::Active;
    return level < current ? LevelPointStateType::Completed : LevelPointStateType::Locked;
}

// The levels after which the gift screen opens: 5, then 9, 14, 19, …
bool IsGiftLevel(int level) { return level == 5 || (level >= 6 && level % kLevelsPerBlock == kLevelsPerBlock - 1); }
} // namespace

void GameplayManager::ShowStyleLevelPointsInProgresion() {
    const int n = ActiveLevel;
    // Below level 6 the start keeps its value, 1 by default, which gives 1 to 5. From there on it
    // is the multiple of five at or below n: level 7 gives 5, so five points run from 5 to 9.
    if (n >= 6) ToSetLevelNoStart = (n / kLevelsPerBlock) * kLevelsPerBlock;
    // The strip's last point is a level too: near the int limit the strip ends on the largest one.
    const int lastOffset = ToShowLevelPoints.empty() ? 0 : int(ToShowLevelPoints.size()) - 1;
    ToSetLevelNoStart = std::min(ToSetLevelNoStart, std::numeric_limits<int>::max() - lastOffset);
    const int s = ToSetLevelNoStart;
    for (size_t i = 0; i < ToShowLevelPoints.size(); ++i) {
        auto& point = ToShowLevelPoints[i];
        if (!point) continue;
        const int level = s + int(i);
        point->SetLevelPointData(PointState(level, n), level, i + 1 == ToShowLevelPoints.size());
    }
    // Fills the bar up to the active point: level 3 gives two steps, 0.5; level 7 gives 7 % 5 = 2,
    // also 0.5; level 10 opens a new block at 0.
    if (LevelFillImage)
        LevelFillImage->fillAmount = kStripFillPerPoint * float(n <= kLevelsPerBlock ? n - 1 : n % kLevelsPerBlock);
}

void GameplayManager::ShowStyleLevelPointsInScroll() {
    const int n = ActiveLevel;
    ToSetLevelNoStart = engine::SubSaturated(n, 2);
    if (LevelScrollAnimDummyShow) LevelScrollAnimDummyShow->SetActive(true);
    for (size_t i = 0; i < ToShowLevelPoints.size(); ++i) {
        auto& point = ToShowLevelPoints[i];
        if (!point) continue;
        // Computed in 64 bits so the range test sees the true value and not an overflow. At level
        // 1 five points stand for -1 to 3, so the first two are hidden, and the dummy with them.
        const std::int64_t level = std::int64_t(n) - 2 + std::int64_t(i);
        // No level before the first, nor past the largest a store can hold.
        if (level < 1 || level > std::numeric_limits<int>::max()) {
            point->gameObject().SetActive(false);
            if (LevelScrollAnimDummyShow) LevelScrollAnimDummyShow->SetActive(false);
            continue;
        }
        point->gameObject().SetActive(true);
        // The gift mark is kept for the current and later levels: level 9 carries it until the
        // player reaches level 10.
        point->SetLevelPointData(PointState(int(level), n), int(level), level >= n && IsGiftLevel(int(level)));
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
        // Points stand at 0, 5, 10 and so on. At level 12, point 10 is completed, 15 is locked and
        // none is active, so the show-case screen stays hidden.
        const int number = kLevelsPerBlock * int(i);
        MapLevelPointStateType state = MapLevelPointStateType::Locked;
        if (number == ActiveLevel) {
            state = MapLevelPointStateType::Active;
            if (MapLeveShowCaseScreen) MapLeveShowCaseScreen->SetActive(true);
        } else if (number < ActiveLevel) {
            state = MapLevelPointStateType::Completed;
        }
        point->SetMapLevelPointData(state, number, -1);
        // The second call replaces the state just set, for 0, 20, 40 and the last point; showCase
        // numbers these 0, 1, 2 in order.
        if (number % kMapShowCaseEvery == 0 || i + 1 == ToShowMapLevelPoints.size())
            point->SetMapLevelPointData(MapLevelPointStateType::EmojiShow, number, showCase++);
    }
}

} // namespace game
