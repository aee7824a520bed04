#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/pointer_script.hpp"
#include "engine/core/math.hpp"

namespace app {

/// Plays challenges 1..N by itself through pointer input only: opens the menu's challenge list
/// (or, from inside a main-mode level, the level's list), scrolls to the challenge, pays its fee,
/// draws every chain across the board in one drag each and presses on through the end screens.
/// It prepares the store first: a player below the level that opens challenge N is moved up to
/// it, so every challenge is playable by progress. One Tick per frame, before the frame runs.
class ChallengeAutoPlayer {
public:
    explicit ChallengeAutoPlayer(int challenges) : m_wanted(challenges) {}

    void Tick();
    /// True once challenges 1..N have each been won and paid through the win screen's button.
    bool done() const { return m_won >= m_wanted && m_pending.empty(); }
    int won() const { return m_won; }
    /// The report lines of the levels finished since the last call; a long run keeps none of them.
    std::vector<std::string> TakeReport() { return std::exchange(m_report, {}); }
    const std::string& lastAction() const { return m_lastAction; }
    /// Something the player cannot get past (a broken challenge, coins short of a fee).
    const std::string& stuck() const { return m_stuck; }

private:
    void Wait(int frames);
    void Click(engine::Vector2 at);
    bool ClickIfShown(const char* name);
    bool PrepareStore();
    bool ChooseChallenge();
    bool PlayBoard();
    void EndScreen(bool won);

    int m_wanted;
    int m_won = 0;
    PointerScript m_pending;
    std::vector<std::string> m_report;
    std::string m_lastAction, m_stuck;
    bool m_prepared = false;
    bool m_ended = false;
    int m_links = 0;
    int m_feePaid = 0;
};

/// Runs the player for `challenges` challenges on the frame loop `stepFrame`; prints one line
/// per challenge and a summary, and returns the exit code (0, or 5 when it got stuck).
int RunChallengeAutoPlay(int challenges, const std::function<void()>& stepFrame, double frameSeconds);

} // namespace app
