#pragma once
#include "drag_mode/singleton.hpp"

namespace game {

/// The drag level's game state: how many balls the goal needs, and the goal's verdict handed to
/// the level controller's win or lose screen.
class GameManager : public Singleton<GameManager> {
public:
    /// Balls needed in the goal.
    int levelGoal = 20;
    /// Size the goal from the balls present when created.
    bool autoBalls = true;
    int collectedAmount = 0;

    /// 80 % of the balls now active in the scene, rounded down.
    static int GoalFor(int balls) { return balls * 4 / 5; }
    /// Sizes the goal from the balls of the shown level.
    void CalculatGoal();
    void PlayerWon(int collected);
    void PlayerLost();

    void Awake() override;
};

} // namespace game
