#include "app/auto_player.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "mediation/custom_ads_script.hpp"
#include "platform/test_ad_screen.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "shell/game_data_handler.hpp"

namespace app {
using namespace engine;
using namespace game;

namespace {
constexpr int kDragFrames = 20;
constexpr int kPauseFrames = 6;

const char* StyleName(MissionType t) {
    switch (t) {
    case MissionType::Normal: return "normal";
    case MissionType::SpecialMatchEmojisInBox: return "box match";
    case MissionType::SpecialMatchEmojisInRow: return "row match";
    case MissionType::SpecialMatchEmojisInDark: return "dark match";
    case MissionType::SpecialHideAndShowEmoji: return "hide and show";
    case MissionType::Special3ConnectEmoji: return "three-connect";
    case MissionType::SpecialArrowEmojiOpen: return "arrow open";
    }
    return "?";
}

} // namespace

void AutoPlayer::Click(Vector2 at) { m_pending.Click(at, kPauseFrames); }

void AutoPlayer::Drag(Vector2 from, Vector2 to) {
    // Straight from one emoji to the other, as a player's finger goes.
    m_pending.Drag(from, to, kDragFrames);
    m_pending.Wait(kPauseFrames);
}

bool AutoPlayer::ClickIfShown(const char* name) { return m_pending.ClickIfShown(name, kPauseFrames, m_lastAction); }

void AutoPlayer::EndOfLevel(bool won) {
    if (m_ended) return;
    m_ended = true;
    auto gm = GameplayManager::instance;
    m_endedWon = won;
    m_endedReward = won && gm ? gm->TotalRewards : 0;
}

void AutoPlayer::ReportLevel() {
    // Only once the end screen's button has paid and the next level is loading: the balance shown
    // is the one the store holds.
    m_ended = false;
    m_reportDue = false;
    ++m_levelsDone;
    auto data = GameDataHandler::instance;
    std::string line = "autoplay: level " + std::to_string(m_levelInPlay) + " (" + m_style + ", " + std::to_string(m_links) +
                       (m_style == "arrow open" ? " taps" : m_style == "normal" || m_style == "three-connect" ? " links" : " moves") + "): " +
                       (m_endedWon                                           ? "won, +" + std::to_string(m_endedReward) + " coins"
                        : data && data->GetCurrentLevel() > m_levelInPlay ? "lost, skipped by a video"
                                                                             : "lost, replaying") +
                       (data ? ", balance " + std::to_string(data->GetGoldValue()) : "");
    m_report.push_back(line);
    // The next board in play is a level of its own even when its number is the same (a level
    // played again, or the largest level a store can hold).
    m_levelInPlay = -1;
}

void AutoPlayer::NoteLevel() {
    if (auto data = GameDataHandler::instance; data && m_levelInPlay != data->GetCurrentLevel()) {
        m_levelInPlay = data->GetCurrentLevel();
        m_goldAtStart = data->GetGoldValue();
        m_links = 0;
        m_style = "normal";
        if (auto gm = GameplayManager::instance) m_style = StyleName(gm->CurrentMissionSet.myMissionType);
        m_offersTaken.clear();
    }
}

bool AutoPlayer::TakeOffer(const char* name) {
    if (!m_takesVideoOffers) return false;
    for (const auto& taken : m_offersTaken)
        if (taken == name) return false;
    if (!ClickIfShown(name)) return false;
    m_offersTaken.emplace_back(name);
    ++m_videosAsked;
    return true;
}

std::string AutoPlayer::VideoSummary() const {
    auto* screen = platform::TestAdScreen::Find();
    auto ads = TorvexMediation::CustomAdsScript::Instance;
    return "autoplay: videos: " + std::to_string(m_videosAsked) + " asked for, " +
           std::to_string(screen ? screen->rewardsEarned() : 0) + " watched to the end, " +
           std::to_string(ads ? ads->RewardsPaid : 0) + " paid, coins from videos +" +
           std::to_string(ads ? ads->CoinsPaidByVideos : 0);
}

bool AutoPlayer::DismissPopups() {
    // Topmost first: a notice over a panel, the panels over the board, the follow-up screens
    // over the win screen.
    if (Shown("OutOfCashBase")) return ClickIfShown("BtnOutOfCashOk");
    if (Shown("AutoSolverOutOfPanal")) return ClickIfShown("AutoSolverOutOfPanalClose");
    if (Shown("HintOutOfPanal")) return ClickIfShown("HintOutOfPanalClose");
    if (Shown("RateUsSreen")) return ClickIfShown("BtnRateUsScreenLater");
    if (Shown("WinRewardsScreen"))
        return TakeOffer("BtnRewardsClaim") || ClickIfShown("BtnRewardsNext") || ClickIfShown("BtnRewardsNoThanks");
    // Taking the double-reward offer is letting its countdown run out.
    if (Shown("Ads2xPopup")) return !m_takesVideoOffers && ClickIfShown("BtnAds2xNoThanks");
    if (Shown("SpecialLevelPopup")) return ClickIfShown("BtnSpecialLevelNoThanks");
    // A newly opened mode is announced after the level that opened it; play on.
    if (Shown("ModeUnlockPopup")) return ClickIfShown("MainPopupBtn");
    return false;
}

bool AutoPlayer::FollowIntroduction() {
    // The dark overlay of levels 2 and 3 keeps the board out of reach until the help it points
    // at is pressed.
    auto gm = GameplayManager::instance;
    if (!gm || !gm->GameInProgress || !Shown("PerksTutorialBaseBlack")) return false;
    NoteLevel();
    if (ClickIfShown("AutoSolverBtn")) {
        ++m_links;
        return true;
    }
    return ClickIfShown("HintBtn");
}

bool AutoPlayer::PlayBoard() {
    auto gm = GameplayManager::instance;
    auto spawner = EmojiButtonSpawnerManager::instance;
    if (!gm || !spawner || !gm->GameInProgress) return false;
    NoteLevel();
    if (gm->CurrentMissionSet.myMissionType != MissionType::Normal) return PlaySpecialBoard();
    auto rows = spawner->ToUseRows();
    // Link the topmost left emoji that is not yet with its partner, by dragging onto it.
    for (auto& row : rows) {
        EmojiButtonData* left = row ? row->EmojiLeftButton.get() : nullptr;
        if (!left) continue;
        if (left->IsPaired && left->IsPairedTo && left->IsPairedTo->myId == left->myId) continue;
        for (auto& other : rows) {
            EmojiButtonData* right = other ? other->EmojiRightButton.get() : nullptr;
            if (!right || right->myId != left->myId) continue;
            auto a = EventSystem::ScreenPointOf(left->gameObject());
            auto b = EventSystem::ScreenPointOf(right->gameObject());
            if (!a || !b) return false;
            m_lastAction = "link " + left->gameObject().Path() + " to " + right->gameObject().Path();
            Drag(*a, *b);
            ++m_links;
            return true;
        }
    }
    return false;
}

void AutoPlayer::Tick() {
    if (m_pending.PlayNext()) return;
    if (m_reportDue && !Shown("WinScreen") && !Shown("LoseScreen")) ReportLevel();
    if (done()) return;
    if (m_pending.AdInTheWay(kPauseFrames, m_lastAction)) return;
    if (ClickIfShown("BtnPrivacyAccept")) return;
    if (DismissPopups()) return;
    if (Shown("WinScreen")) {
        EndOfLevel(true);
        auto gm = GameplayManager::instance;
        auto* total = Shown("WinSolvedCorrectText");
        // Press on once the reward has counted up, as a player watching the coins would.
        if (gm && total && total->GetComponent<Text>() && total->GetComponent<Text>()->text == std::to_string(gm->TotalRewards)) {
            // The claimed video pays the level and leaves the screen by itself; a video that does
            // not pay leaves the screen up for the next press.
            if (TakeOffer("BtnWinClaimNext") || ClickIfShown("BtnWinNext")) m_reportDue = true;
        }
        return;
    }
    if (Shown("LoseScreen")) {
        EndOfLevel(false);
        if (TakeOffer("BtnLoseSkip") || ClickIfShown("BtnLoseNext")) m_reportDue = true;
        return;
    }
    if (FollowIntroduction()) return;
    if (PlayBoard()) return;
    if (ClickIfShown("BtnPlayMode_Main")) return;
}

} // namespace app
