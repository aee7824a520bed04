/*
 * Plays drag levels from their stored routes until enough are won. Two sources of input take
 * turns: the pointer script presses buttons, and the route player carves the ground once the
 * script is empty and no end screen shows. A new DragGameManager instance marks a new load of the
 * scene, and the route, the settling count and the end flag are then reset together. Lost levels
 * are reported and replayed without counting towards the goal.
 */
#include "app/drag_auto_player.hpp"

#include <cstdio>

#include "app/auto_play_loop.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/drag_level_info.hpp"
#include "drag_mode/finish.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/saturating.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/text.hpp"
#include "shell/game_data_handler.hpp"

namespace app {
using namespace engine;
using namespace game;

namespace {
constexpr int kPauseFrames = 6;
// The balls settle on the ground before the first cut, as a player looks before digging.
constexpr int kSettleFrames = 45;

} // namespace

bool DragAutoPlayer::ClickIfShown(const char* name) { return m_pending.ClickIfShown(name, kPauseFrames, m_lastAction); }

// Called on each Tick that handles an end screen, so m_ended lets only the first call count and
// report the level. A win counts here, before the next button's press is queued; done() still
// waits for that press to play out.
void DragAutoPlayer::EndOfLevel(bool won) {
    if (m_ended) return;
    m_ended = true;
    DragGameManager* dm = m_level.get();
    const int number = dm ? dm->ActiveLevelNumber : 0;
    int balls = 0;
    // Only the first Finish is read; a level without one reports 0 balls.
    if (dm && dm->LevelObjectInUse)
        if (auto finishes = dm->LevelObjectInUse->GetComponentsInChildren<Finish>(); !finishes.empty())
            balls = finishes.front()->currentAmount;
    std::string line = "autoplay-drag: level " + std::to_string(number) + " (" + std::to_string(balls) + " balls in): ";
    if (won) {
        ++m_wins;
        const int reward = dm ? dm->TotalRewards : 0;
        line += "won, +" + std::to_string(reward) + " coins";
        if (GameDataHandler* data = GameDataHandler::instance.get())
            line += ", balance " + std::to_string(AddSaturated(data->GetGoldValue(), reward));
    } else {
        ++m_losses;
        line += "lost, replaying";
    }
    m_report.push_back(line);
}

void DragAutoPlayer::Tick() {
    if (m_pending.PlayNext()) return;
    if (done()) return;
    if (m_pending.AdInTheWay(kPauseFrames, m_lastAction)) return;
    if (ClickIfShown("BtnPrivacyAccept")) return;
    DragGameManager* dm = DragGameManager::instance.get();
    if (!dm) return;
    if (m_level.get() != dm) {
        // A fresh load of the drag scene: the next level, or the same one again.
        m_level = dm;
        // The route belongs to the load that has just gone; kept, it would go on carving from the
        // middle on a fresh level.
        m_route.reset();
        m_settleFrames = 0;
        m_ended = false;
    }
    if (Shown("Ads2xPopup")) {
        ClickIfShown("BtnAds2xNoThanks");
        return;
    }
    if (Shown("WinScreen")) {
        // The reward must also be above zero, or a text of "0" would match before there is a
        // reward and the win would be reported as +0 coins.
        auto* solved = dm->WinSolvedCorrectText.get();
        // Press on once the reward has counted up, as a player watching the coins would.
        if (solved && solved->text == std::to_string(dm->TotalRewards) && dm->TotalRewards > 0) {
            EndOfLevel(true);
            ClickIfShown("BtnWinNext");
        }
        return;
    }
    if (Shown("LoseScreen")) {
        EndOfLevel(false);
        ClickIfShown("BtnLoseNext");
        return;
    }
    // Between the verdict and its end screen the route stands still.
    if (dm->verdictGiven()) return;
    if (!m_route) {
        // The first 44 Ticks that get here return, and the 45th builds the route. If the level
        // info is not there yet, each later Tick tries again.
        if (++m_settleFrames < kSettleFrames) return;
        GameObject* level = dm->LevelObjectInUse.get();
        DragLevelInfo* info = level ? level->GetComponent<DragLevelInfo>() : nullptr;
        if (!info) return;
        std::vector<Vector2> route;
        for (const auto& p : info->level.route) route.push_back({p[0], p[1]});
        m_route = std::make_unique<DragRoutePlayer>(std::move(route));
        m_lastAction = "carve the route of " + info->level.file;
    }
    m_route->Tick();
}

// The cap grows with the wins asked for, not with the tries, so replays after losses use up the
// same time: 2 wins at 0.02 s a frame allow 9000 frames in all.
int RunDragAutoplay(int wins, const std::function<void()>& stepFrame, const std::function<bool()>& keepGoing,
                    float frameSeconds) {
    DragAutoPlayer player(wins);
    // A level takes well under a minute and a half of play; more means the player is stuck.
    const int cap = int(float(wins) * 90.0f / frameSeconds);
    const long long frames = PlayFrames(player, cap, stepFrame, keepGoing);
    std::printf("autoplay-drag: %d of %d levels won (%d lost) in %.1f s of game time\n", player.wins(), wins,
                player.losses(), double(frames) * double(frameSeconds));
    if (!player.done()) {
        std::fprintf(stderr, "linkmoji: drag autoplay got stuck; last action: %s\n", player.lastAction().c_str());
        return 5;
    }
    return 0;
}

} // namespace app
