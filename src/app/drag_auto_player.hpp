#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drag_mode/drag_route_player.hpp"
#include "app/pointer_script.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace game {
class DragGameManager;
}

namespace app {

/// Wins drag levels by itself through pointer input only: carves each level's stored route with
/// a finger, declines the double-reward offer and presses on through the end screens. One Tick
/// per frame, before the frame runs; prints nothing itself (see TakeReport()).
class DragAutoPlayer {
public:
    explicit DragAutoPlayer(int wins) : m_winsWanted(wins) {}

    void Tick();
    bool done() const { return m_wins >= m_winsWanted && m_pending.empty(); }
    int wins() const { return m_wins; }
    int losses() const { return m_losses; }
    /// The report lines of the levels finished since the last call; a long run keeps none of them.
    std::vector<std::string> TakeReport() { return std::exchange(m_report, {}); }
    const std::string& lastAction() const { return m_lastAction; }

private:
    bool ClickIfShown(const char* name);
    void EndOfLevel(bool won);

    int m_winsWanted;
    int m_wins = 0, m_losses = 0;
    PointerScript m_pending;
    std::vector<std::string> m_report;
    std::string m_lastAction;
    engine::Ref<game::DragGameManager> m_level;
    std::unique_ptr<game::DragRoutePlayer> m_route;
    int m_settleFrames = 0;
    bool m_ended = false;
};

/// Runs a DragAutoPlayer for `wins` won levels, one stepFrame per frame while keepGoing holds,
/// printing a line per level; returns 0, or 5 when it got stuck.
int RunDragAutoplay(int wins, const std::function<void()>& stepFrame, const std::function<bool()>& keepGoing,
                    float frameSeconds);

} // namespace app
