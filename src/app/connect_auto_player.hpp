#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/pointer_script.hpp"
#include "engine/core/math.hpp"

namespace app {

/// Plays connect levels by itself through pointer input only, as a player would: accepts the
/// privacy screen, opens the connect mode from the menu, draws every colour's path by dragging
/// from one of its dots through the cells to the other, declines the double-reward offer and
/// presses on through the win screen. One Tick per frame, before the frame runs.
class ConnectAutoPlayer {
public:
    explicit ConnectAutoPlayer(int levels) : m_levelsWanted(levels) {}

    void Tick();
    bool done() const { return m_levelsWon >= m_levelsWanted && m_pending.empty(); }
    /// Levels won and left through the win screen's next button.
    int levelsWon() const { return m_levelsWon; }
    /// The report lines of the levels finished since the last call; a long run keeps none of them.
    std::vector<std::string> TakeReport() { return std::exchange(m_report, {}); }
    const std::string& lastAction() const { return m_lastAction; }

    /// Plays `levels` levels, stepping frames with `stepFrame` while `keepGoing` holds; prints a
    /// line per level. Returns the exit code: 0, or 5 when the player got stuck.
    static int Run(int levels, const std::function<void()>& stepFrame, const std::function<bool()>& keepGoing,
                   float frameSeconds);

private:
    bool ClickIfShown(const char* name);
    void Wait(int frames);
    bool PlayBoard();
    void NoteWin();

    int m_levelsWanted;
    int m_levelsWon = 0;
    PointerScript m_pending;
    std::vector<std::string> m_report;
    std::string m_lastAction;
    int m_boardId = -1;       ///< the level being played (its model's ID)
    bool m_winNoted = false;
    int m_tries = 0;          ///< drags made on this board
    const void* m_manager = nullptr; ///< the scene load the board belongs to (compared, never followed)
};

} // namespace app
