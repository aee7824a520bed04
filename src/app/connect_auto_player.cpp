/*
 * Plays connect levels by queueing pointer strokes and presses, one action at a time. Each Tick
 * plays the queued script first and looks at the screen only when nothing is left in it: ad,
 * privacy screen, way into the connect scene, double-reward popup, win screen and last the board.
 * A drag is worked out from the level's own solution, so the player needs no search. The drag
 * count and the win flag belong to one board and start afresh when PlayBoard meets another.
 */
#include "app/connect_auto_player.hpp"

#include <cstdio>

#include "app/auto_play_loop.hpp"
#include "connect_mode/connect_game_manager.hpp"
#include "connect_mode/g3_board_generator.hpp"
#include "connect_mode/g3_board_manager.hpp"
#include "connect_mode/level_check.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/text.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/scene_names.hpp"

namespace app {
using namespace engine;
using namespace game;

namespace {
constexpr int kPauseFrames = 6;
// More drags than this on one board means the player is not getting anywhere.
constexpr int kMostDragsPerColour = 3;

} // namespace

void ConnectAutoPlayer::Wait(int frames) { m_pending.Wait(frames); }

bool ConnectAutoPlayer::ClickIfShown(const char* name) { return m_pending.ClickIfShown(name, kPauseFrames, m_lastAction); }

// Runs on every Tick that sees the win screen, so the flag keeps it to one report line per board.
// PlayBoard clears the flag when the next board comes up.
void ConnectAutoPlayer::NoteWin() {
    if (m_winNoted) return;
    m_winNoted = true;
    auto gm = ConnectGameManager::instance;
    auto* model = G3BoardGenerator::GetInstance();
    auto data = GameDataHandler::instance;
    const int reward = gm ? gm->TotalRewards : 0;
    std::string line = "autoplay-connect: level " + std::to_string(gm ? gm->ActiveLevelNumber : 0);
    if (model)
        line += " (ID " + std::to_string(model->Map_config().ID) + ", " + std::to_string(model->Row()) + "x" +
                std::to_string(model->Col()) + ", " + std::to_string(model->Map_config().Target) + " colours, " +
                std::to_string(m_tries) + " drags)";
    line += ": won, +" + std::to_string(reward) + " coins";
    // The line shows the stored balance plus the reward: 120 coins and a reward of 30 print 150.
    if (data) line += ", balance " + std::to_string(AddSaturated(data->GetGoldValue(), reward));
    m_report.push_back(line);
}

// Queues one drag, for the first colour not yet connected, and returns true. False means nothing
// was queued: the board is not ready, every colour is connected, a cell has no screen position or
// the drag limit is passed.
bool ConnectAutoPlayer::PlayBoard() {
    auto* model = G3BoardGenerator::GetInstance();
    GameObject* box = GameObject::Find("gameBox");
    auto* view = box ? box->GetComponent<G3BoardManager>() : nullptr;
    if (!model || !view || model->Maps().empty() || model->IsGameWon || !model->isCanClick) return false;
    // The board scales in when the level starts; wait until it stands still.
    if (GameObject* content = GameObject::Find("content"); content && Tweens::IsTweening(content)) return false;
    // The ID alone would miss a reload of the same level, and the old drag count and win flag
    // would carry over; the manager's address tells the two loads apart.
    if (m_boardId != model->Map_config().ID || m_manager != ConnectGameManager::instance.get()) {
        m_boardId = model->Map_config().ID;
        m_manager = ConnectGameManager::instance.get();
        m_winNoted = false;
        m_tries = 0;
    }
    const auto lists = LevelCheck::SolutionLists(model->Node_config(), model->Row(), model->Col(), model->Map_config().Target);
    for (const auto& list : lists) {
        if (list.size() < 2) continue;
        const Color_Node* first = model->GetNode(list.front().index);
        // The first cell stands for its whole colour. Connections are asked afresh on each call,
        // so a colour that a later drag cut is drawn again.
        if (!first || model->CheckIsConnected(*first)) continue;
        // The test comes before the count: with 5 lists the limit is 15, so 16 drags are let
        // through and the 17th is refused. From then on nothing is drawn, and the frame cap in Run
        // ends the run.
        if (m_tries > kMostDragsPerColour * int(lists.size())) return false;
        ++m_tries;
        // From one dot through every cell of the solution to the other, a cell a frame.
        std::vector<Vector2> points;
        for (const auto& e : list) {
            // All points are gathered before the press is queued, so a missing cell cannot leave
            // half a stroke in the script.
            if (std::size_t(e.index) >= view->m_maps.size() || !view->m_maps[std::size_t(e.index)]) return false;
            auto p = EventSystem::ScreenPointOf(view->m_maps[std::size_t(e.index)]->gameObject());
            if (!p) return false;
            points.push_back(*p);
        }
        m_lastAction = "draw colour " + std::to_string(list.front().color) + " on level ID " + std::to_string(m_boardId);
        m_pending.Down(points.front());
        // Each step makes two moves, the midpoint and then the cell: from x 100 to x 200 the
        // finger goes to 150 and 200.
        for (std::size_t k = 1; k < points.size(); ++k) {
            m_pending.Move(points[k - 1] + (points[k] - points[k - 1]) * 0.5f);
            m_pending.Move(points[k]);
        }
        m_pending.Up(points.back());
        Wait(2);
        return true;
    }
    return false;
}

void ConnectAutoPlayer::Tick() {
    if (m_pending.PlayNext()) return;
    if (done()) return;
    // Under a full-screen ad, and for the second after it, the game is not the player's to touch.
    if (m_pending.AdInTheWay(kPauseFrames, m_lastAction)) return;
    if (ClickIfShown("BtnPrivacyAccept")) return;
    // The pause screen's home button is tried before the pause button, so a pause screen that is
    // already open is left, not asked for again.
    if (World::Get().activeSceneIndex() != BuildIndex(SceneNames::ConnectGameArea)) {
        if (ClickIfShown("BtnPlayMode_Connect")) return;
        // A main-mode level that started by itself: leave it through its pause screen.
        if (ClickIfShown("PauseScreenHomeBtn")) return;
        ClickIfShown("PauseBtn");
        return;
    }
    if (Shown("Ads2xPopup")) {
        ClickIfShown("BtnAds2xNoThanks");
        return;
    }
    if (Shown("WinScreen")) {
        // The win is noted as soon as the screen shows, but the level counts towards done() only
        // once the press on the next button has been queued.
        NoteWin();
        auto gm = ConnectGameManager::instance;
        auto* total = Shown("WinSolvedCorrectText");
        // On once the coins have counted up, as a player watching them would.
        if (gm && total && total->GetComponent<Text>() && total->GetComponent<Text>()->text == std::to_string(gm->TotalRewards))
            if (ClickIfShown("BtnWinNext")) ++m_levelsWon;
        return;
    }
    PlayBoard();
}

// The cap has a fixed 600 frames on top of the time per level: 2 levels at 0.02 s a frame give
// 6000 + 600 = 6600.
int ConnectAutoPlayer::Run(int levels, const std::function<void()>& stepFrame, const std::function<bool()>& keepGoing,
                           float frameSeconds) {
    ConnectAutoPlayer player(levels);
    // A level takes well under a minute of play; more means the player is stuck.
    const long long cap = (long long)(double(levels) * 60.0 / double(frameSeconds)) + 600;
    const long long frames = PlayFrames(player, cap, stepFrame, keepGoing);
    std::printf("autoplay-connect: %d of %d levels won in %.1f s of game time\n", player.levelsWon(), levels,
                double(frames) * double(frameSeconds));
    // A run that keepGoing ended early counts as stuck too.
    if (!player.done()) {
        std::fprintf(stderr, "linkmoji: connect autoplay got stuck; last action: %s\n", player.lastAction().c_str());
        return 5;
    }
    return 0;
}

} // namespace app
