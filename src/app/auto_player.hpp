#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/pointer_script.hpp"
#include "engine/core/math.hpp"

namespace app {

/// Plays the game by itself through pointer input only, as a player would: accepts the privacy
/// screen, presses play, follows the introductions of the helps, links every left emoji to its
/// partner by dragging, dismisses the rate-us screen and presses on through the end-of-level
/// screens. With `takesVideoOffers` it also takes each end-of-level video offer once (the test
/// ads' viewer then watches or closes them); otherwise it declines them. It waits while a
/// full-screen ad is up. One Tick per frame, before the frame runs.
class AutoPlayer {
public:
    explicit AutoPlayer(int levels, bool takesVideoOffers = false)
        : m_levelsWanted(levels), m_takesVideoOffers(takesVideoOffers) {}
    /// One line: rewarded videos watched to the end, videos paid and the coins they paid.
    std::string VideoSummary() const;

    void Tick();
    /// True once the wanted levels have been finished through their end screen's button.
    bool done() const { return m_levelsDone >= m_levelsWanted && m_pending.empty(); }
    int levelsPlayed() const { return m_levelsDone; }
    /// The report lines of the levels finished since the last call; a long run keeps none of them.
    std::vector<std::string> TakeReport() { return std::exchange(m_report, {}); }
    /// What the player was last trying to do (for a message when it gets stuck).
    const std::string& lastAction() const { return m_lastAction; }

private:
    bool ClickIfShown(const char* name);
    void Click(engine::Vector2 at);
    void Drag(engine::Vector2 from, engine::Vector2 to);
    /// Starts the count of a level the first time it is seen in play.
    void NoteLevel();
    bool DismissPopups();
    bool FollowIntroduction();
    bool PlayBoard();
    /// The special styles' boards, each played through the pointer as its player would.
    bool PlaySpecialBoard();
    bool PlayThreeConnect();
    bool PlayMatch();
    bool PlayHideAndShow();
    bool PlayArrows();
    /// Press, a straight carry over `frames` frames, release.
    void Carry(engine::Vector2 from, engine::Vector2 to, int frames);
    void Wait(int frames);
    void EndOfLevel(bool won);
    void ReportLevel();

    /// Takes a video offer on button `name` once per level.
    bool TakeOffer(const char* name);

    int m_levelsWanted;
    bool m_takesVideoOffers;
    std::vector<std::string> m_offersTaken; ///< this level's offers already taken
    int m_videosAsked = 0;
    int m_levelsDone = 0;
    PointerScript m_pending;
    std::vector<std::string> m_report;
    std::string m_lastAction;
    int m_levelInPlay = -1;
    int m_goldAtStart = 0;
    int m_links = 0;
    std::string m_style;
    bool m_ended = false;     ///< the end screen of the level in play is up
    bool m_reportDue = false; ///< its button was pressed; report once the screen is gone
    bool m_endedWon = false;
    int m_endedReward = 0;
};

} // namespace app
