#include "app/challenge_auto_player.hpp"

#include <cstdio>
#include <optional>

#include "app/auto_play_loop.hpp"
#include "challenge/challange_data_info.hpp"
#include "challenge/challange_gameplay_manager.hpp"
#include "challenge/challange_mission_data_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/text.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "shell/game_data_handler.hpp"

namespace app {
using namespace engine;
using namespace game;

namespace {
constexpr int kPauseFrames = 6;
constexpr int kFramesOnEachButton = 2;
constexpr float kScrollStep = 320; // logical pixels per drag of the list
constexpr int kUnlockLevelStep = 10;
// The challenge list's fees when the scene does not say otherwise: 100, 150, 200, ...
constexpr int kFirstFee = 100, kFeeStep = 50;


std::optional<Vector2> At(GameObject& g) { return EventSystem::ScreenPointOf(g); }

// Looks at direct children only and matches by button id, not by position, so other objects in the
// list do no harm. A null list gives null.
ChallangeDataInfo* CardOf(GameObject* list, int index) {
    if (!list) return nullptr;
    for (Transform* t : list->transform().children())
        if (auto* info = t->gameObject().GetComponent<ChallangeDataInfo>(); info && info->myBtnId == index) return info;
    return nullptr;
}
} // namespace

void ChallengeAutoPlayer::Wait(int frames) { m_pending.Wait(frames); }

void ChallengeAutoPlayer::Click(Vector2 at) { m_pending.Click(at, kPauseFrames); }

bool ChallengeAutoPlayer::ClickIfShown(const char* name) { return m_pending.ClickIfShown(name, kPauseFrames, m_lastAction); }

bool ChallengeAutoPlayer::PrepareStore() {
    if (m_prepared) return false;
    auto data = GameDataHandler::instance;
    // After the first-run seeding (which writes the level) and before the game scene makes its
    // challenge buttons.
    if (!data || PlayerPrefs::GetInt("IniSystemsValues", 0) != 1) return false;
    m_prepared = true;
    // Challenge i opens by progress once the level passes 10 × (i + 1). The store is asked, not
    // the handler: on a returning store the handler may not have read the level yet.
    const int needed = kUnlockLevelStep * m_wanted + 1;
    if (PlayerPrefs::GetInt(GameDataHandler::LevelNumber, 0) < needed) data->SetCurrentLevel(needed);
    // Every fee is paid before that challenge's reward comes in, and the fees outgrow the rewards
    // past the first few dozen challenges: a player who could not pay them all is given the
    // difference, as one who had bought coins. Never taken away.
    auto cgm = ChallangeGameplayManager::instance;
    const int first = cgm ? cgm->StartingCoinValue : kFirstFee, step = cgm ? cgm->IncCoinValueBy : kFeeStep;
    int fees = 0;
    for (int i = 0; i < m_wanted; ++i) fees = AddSaturated(fees, AddSaturated(first, i * step));
    if (data->GetGoldValue() < fees) data->AddGoldValue(fees - data->GetGoldValue());
    return false;
}

// Takes one step per call: open the list, scroll it, or press play. After the queued input has
// run, a later Tick calls again and judges the new state of the screen.
bool ChallengeAutoPlayer::ChooseChallenge() {
    auto cgm = ChallangeGameplayManager::instance;
    if (!cgm || cgm->GameInProgress) return false;
    // The menu and the level each have their own list and their own button to open it, so the
    // right pair has to be chosen first.
    const bool inLevel = Shown("GameArea") && !Shown("MainMenuArea");
    GameObject* list = (inLevel ? cgm->ChallangeBtnInGameSpwanParent : cgm->ChallangeBtnSpwanParent).get();
    if (!list) return false;
    if (!list->activeInHierarchy()) return ClickIfShown(inLevel ? "BtnInGameChallangeList" : "BtnChallangeList");

    const int index = m_won; // challenge m_won + 1 is next
    ChallangeDataInfo* card = CardOf(list, index);
    // From here on, a problem that waiting would not cure is written to m_stuck, which ends the
    // run with that message. The plain false returns elsewhere in this method leave it to a later
    // Tick to try again.
    if (!card) {
        m_stuck = "challenge " + std::to_string(index + 1) + " is not in the list";
        return false;
    }
    if (card->IsBroken || !card->IsUnlocked) {
        m_stuck = "challenge " + std::to_string(index + 1) +
                  (card->IsBroken ? " cannot be played (broken content)" : " is locked");
        return false;
    }
    auto data = GameDataHandler::instance;
    if (data && data->GetGoldValue() < card->playNowCoinValue) {
        m_stuck = "challenge " + std::to_string(index + 1) + " costs " + std::to_string(card->playNowCoinValue) +
                  " coins, the balance is " + std::to_string(data->GetGoldValue());
        return false;
    }
    // Scroll until the play button sits well inside the list.
    GameObject& viewport = list->transform().parent()->gameObject();
    auto centre = At(viewport);
    auto play = card->myUnlockedBtn ? At(card->myUnlockedBtn->gameObject()) : std::nullopt;
    if (!centre || !play) return false;
    // The button must be at least 100 inside the viewport's upper and lower edges. With the centre
    // at y 500 and a height of 800, half is 400 and the accepted range is 200 to 800; a button at
    // 150 makes the finger drag 320 towards larger y.
    const float half = viewport.transform().sizeDelta.y / 2;
    if (play->y < centre->y - half + 100 || play->y > centre->y + half - 100) {
        const float dy = play->y < centre->y ? kScrollStep : -kScrollStep;
        m_lastAction = "scroll the challenge list";
        m_pending.Drag(*centre, *centre + Vector2{0, dy}, 8);
        Wait(kPauseFrames);
        return true;
    }
    m_lastAction = "play challenge " + std::to_string(index + 1);
    // The fee is noted before the press because EndScreen reports it later. Clearing m_ended lets
    // EndScreen record a result again.
    m_feePaid = card->playNowCoinValue;
    m_links = 0;
    m_ended = false;
    Click(*play);
    return true;
}

bool ChallengeAutoPlayer::PlayBoard() {
    auto cgm = ChallangeGameplayManager::instance;
    if (!cgm || !cgm->GameInProgress || !cgm->ChallangeInUse) return false;
    // n is the number of chains and also the number of columns and of buttons in a chain.
    const int n = cgm->NumberOfPairsSpwaned;
    const auto& rows = cgm->Rows();
    // The first chain not yet linked end to end, drawn in one stroke along the gaps between
    // the columns so that the finger enters no other button.
    for (int id = 0; id < n; ++id) {
        // Columns are the outer loop, so chain[c] is the button of this id in column c. That holds
        // only if each column has exactly one; a total other than n is turned down below.
        std::vector<EmojiButton5ConnectData*> chain;
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n && r < int(rows.size()); ++r)
                if (EmojiButton5ConnectData* b = rows[size_t(r)] ? rows[size_t(r)]->Button(c) : nullptr;
                    b && b->myId == id)
                    chain.push_back(b);
        if (int(chain.size()) != n) return false;
        bool linked = true;
        // Compares the buttons themselves, not their ids: each must be linked to the very next one
        // of its chain. A chain with one missing or wrong link is drawn again from its start.
        for (int c = 0; c + 1 < n; ++c)
            linked = linked && chain[size_t(c)]->IsPairedToRight.get() == chain[size_t(c + 1)];
        if (linked) continue;
        auto p = At(chain[0]->gameObject());
        if (!p) return false;
        m_pending.Down(*p);
        for (int c = 1; c < n; ++c) {
            auto q = At(chain[size_t(c)]->gameObject());
            if (!q) return false;
            // From (100, 300) to (200, 500) the gap is at x 150, so the finger goes to (150, 300),
            // then (150, 500), then onto the button, where it stays for two moves.
            const float gap = (p->x + q->x) / 2;
            m_pending.Move({gap, p->y});
            m_pending.Move({gap, q->y});
            for (int f = 0; f < kFramesOnEachButton; ++f) m_pending.Move(*q);
            p = q;
        }
        m_pending.Up(*p);
        Wait(kPauseFrames);
        // A chain of five buttons counts as four links.
        m_links += n - 1;
        m_lastAction = "draw chain " + std::to_string(id + 1) + " of challenge " + std::to_string(cgm->ActiveLevel);
        return true;
    }
    return false;
}

void ChallengeAutoPlayer::EndScreen(bool won) {
    if (m_ended) return;
    m_ended = true;
    auto cgm = ChallangeGameplayManager::instance;
    auto data = GameDataHandler::instance;
    const int index = m_won;
    auto challange = ChallangeMissionDataManager::instance
                         ? ChallangeMissionDataManager::instance->GetChallangeDataByIndex(index)
                         : nullptr;
    const int reward = won && cgm ? cgm->TotalRewards : 0;
    std::string line = "autoplay: challenge " + std::to_string(index + 1);
    if (challange) line += " (\"" + challange->name + "\", " + std::to_string(challange->Chains()) + " chains)";
    line += ": fee " + std::to_string(m_feePaid) + ", " + std::to_string(m_links) + " links, ";
    line += won ? "won, +" + std::to_string(reward) + " coins" : "lost, playing it again";
    if (data) line += ", balance " + std::to_string(AddSaturated(data->GetGoldValue(), reward));
    m_report.push_back(line);
    if (won) ++m_won;
}

void ChallengeAutoPlayer::Tick() {
    if (m_pending.PlayNext()) return;
    PrepareStore();
    if (done() || !m_stuck.empty()) return;
    if (m_pending.AdInTheWay(kPauseFrames, m_lastAction)) return;
    if (ClickIfShown("BtnPrivacyAccept")) return;
    if (ClickIfShown("BtnChallangeAds2xNoThanks")) return;
    if (Shown("ChallangeWinScreen")) {
        auto cgm = ChallangeGameplayManager::instance;
        GameObject* shown = Shown("ChallangeWinSolvedCorrectText");
        auto* text = shown ? shown->GetComponent<Text>() : nullptr;
        // On once the coins have counted up, as a player watching them would.
        if (cgm && text && text->text == std::to_string(cgm->TotalRewards)) {
            EndScreen(true);
            ClickIfShown("BtnChallangeWinNext");
        }
        return;
    }
    if (Shown("ChallangeLoseScreen")) {
        EndScreen(false);
        ClickIfShown("BtnChallangeLoseNext");
        return;
    }
    if (PlayBoard()) return;
    if (done()) return;
    ChooseChallenge();
}

int RunChallengeAutoPlay(int challenges, const std::function<void()>& stepFrame, double frameSeconds) {
    ChallengeAutoPlayer player(challenges);
    // A challenge takes well under a minute of play; more means the player is stuck.
    const int cap = int(double(challenges + 1) * 60.0 / frameSeconds);
    const long long frames = PlayFrames(player, cap, stepFrame,
                                        [&player] { return player.stuck().empty() && !Application::QuitRequested(); });
    for (const std::string& line : player.TakeReport()) std::printf("%s\n", line.c_str());
    auto data = GameDataHandler::instance;
    std::printf("autoplay: %d of %d challenges won in %.1f s of game time%s\n", player.won(), challenges,
                frames * frameSeconds, data ? (", balance " + std::to_string(data->GetGoldValue())).c_str() : "");
    if (player.done()) return 0;
    std::fprintf(stderr, "linkmoji: challenge autoplay got stuck: %s; last action: %s\n",
                 player.stuck().empty() ? "no progress" : player.stuck().c_str(), player.lastAction().c_str());
    return 5;
}

} // namespace app
