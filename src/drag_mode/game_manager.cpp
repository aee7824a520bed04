/*
 * Sizes the goal from the balls in play and passes the verdict on to DragGameManager's win or lose
 * screen. The count is taken over the live scene, so its result depends on which objects are
 * active at that moment.
 */
#include "drag_mode/game_manager.hpp"

#include "drag_mode/ball.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace game {

namespace {
int ActiveBalls() {
    int n = 0;
    for (const auto& root : engine::World::Get().roots())
        if (!root->IsDestroyed() && root->activeInHierarchy())
            for (Ball* b : root->GetComponentsInChildren<Ball>())
                if (b->gameObject().activeInHierarchy()) ++n;
    return n;
}
} // namespace

void GameManager::Awake() {
    Singleton::Awake();
    if (autoBalls) CalculatGoal();
    // By then the level object chosen at scene start is showing, and only its balls count.
    Invoke("CalculatGoal", 0.5f, [this] { CalculatGoal(); });
    collectedAmount = 0;
}

// Integer division rounds down: 20 balls give a goal of 16, and 7 balls give 28 / 5 = 5.
void GameManager::CalculatGoal() { levelGoal = GoalFor(ActiveBalls()); }

void GameManager::PlayerWon(int collected) {
    // Stored before the win screen starts, so the count is already in place for it.
    collectedAmount = collected;
    engine::Log::Info("Drag Game Won");
    if (DragGameManager* dm = DragGameManager::instance.get()) dm->StartWinScreen();
}

void GameManager::PlayerLost() {
    engine::Log::Info("Drag Game Lost");
    if (DragGameManager* dm = DragGameManager::instance.get()) dm->StartLoseScreen();
}

} // namespace game
