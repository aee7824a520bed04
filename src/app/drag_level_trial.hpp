#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {
struct DragLevel;
}

namespace app {

/// What happened when a level was played by carving its stored route.
struct DragTrialResult {
    std::string file;
    bool won = false;
    bool lost = false;
    /// Balls in the goal when the trial ended (balls after the verdict count too).
    int ballsIn = 0;
    int goal = 0;
    int balls = 0;
    /// Balls that ended up inside solid ground (through it, or buried by a rebuild): none should.
    int ballsInsideGround = 0;
    /// Game seconds from the level's start to the verdict (or to giving up).
    float seconds = 0;
    /// Balls beyond the goal a level must bring in to count as winnable with a margin.
    int margin() const { return balls / 10 > 1 ? balls / 10 : 1; }
    bool winnableWithMargin() const { return won && ballsIn >= goal + margin(); }
};

/// Plays drag level `index` (0-based) from a fresh load of the drag scene: carves its route
/// through pointer input (DragRoutePlayer), waits for the goal's verdict and a little longer for
/// the last balls. `stepFrame` runs one frame of `frameSeconds`. The world, store and scenes must
/// be set up by the caller; the stored drag index is set here.
DragTrialResult RunDragLevelTrial(int index, const std::function<void()>& stepFrame, float frameSeconds,
                                  float maxSeconds = 90);

/// The stored drag indices (0-based) at which level `index` of `levelCount` first meets each
/// obstacle layout its random-obstacle regions can give it, in the first `rounds` rounds of the
/// levels: past the last level they repeat with growing level numbers, and the number picks
/// each region's set (one of `setCount`). Just `index` for a level without random obstacles.
std::vector<int> DragIndicesOfEachObstacleLayout(const game::DragLevel& level, int index, int levelCount, int setCount,
                                                 int rounds = 1000);

} // namespace app
