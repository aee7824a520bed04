// How the auto-player plays the special styles' boards: the same moves a player makes, through
// the pointer only.
#include "app/auto_player.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/styles/emoji_arrow_open_button_data.hpp"
#include "puzzle/styles/emoji_button_3connect_pair_handler.hpp"
#include "puzzle/styles/emoji_hide_and_show_button_data.hpp"
#include "puzzle/styles/emoji_match_area_script.hpp"
#include "puzzle/styles/emoji_match_button_data.hpp"

namespace app {
using namespace engine;
using namespace game;

namespace {
constexpr int kCarryFrames = 16;
constexpr int kHoldFrames = 20;      // past the board's hold, so the release empties the hand
constexpr int kLayerFrames = 40;     // the box's next layer shows after half a second
constexpr int kCardTurnFrames = 75;  // a pair leaves (or turns back) within a second and a bit
constexpr int kArrowFrames = 6;

std::optional<Vector2> At(GameObject& g) { return EventSystem::ScreenPointOf(g); }
// Takes a null card as unusable, so the searches below can pass list entries without testing them
// first.
bool Usable(const EmojiMatchButtonData* c) { return c && !c->IsUsed && c->gameObject().activeInHierarchy(); }
} // namespace

void AutoPlayer::Wait(int frames) { m_pending.Wait(frames); }

// The pause is queued behind the release, so Tick plays six idle frames before it looks at the
// board for the next move.
void AutoPlayer::Carry(Vector2 from, Vector2 to, int frames) {
    m_pending.Drag(from, to, frames);
    Wait(6);
}

// Relies on PlayBoard, which has already checked that both managers exist and a game is in
// progress; the methods called here use the instances without testing them. True means a move was
// queued; false lets Tick go on to its next choice.
bool AutoPlayer::PlaySpecialBoard() {
    switch (GameplayManager::instance->CurrentMissionSet.myMissionType) {
    case MissionType::Special3ConnectEmoji: return PlayThreeConnect();
    case MissionType::SpecialMatchEmojisInBox:
    case MissionType::SpecialMatchEmojisInRow:
    case MissionType::SpecialMatchEmojisInDark: return PlayMatch();
    case MissionType::SpecialHideAndShowEmoji: return PlayHideAndShow();
    case MissionType::SpecialArrowEmojiOpen: return PlayArrows();
    case MissionType::Normal: break;
    }
    return false;
}

bool AutoPlayer::PlayThreeConnect() {
    auto rows = EmojiButtonSpawnerManager::instance->ToUseRows3Connect();
    // One drag a chain: from its left emoji through the free channels to its middle one and on
    // to its right one.
    for (auto& row : rows) {
        EmojiButton3ConnectData* l = row ? row->EmojiLeftButton.get() : nullptr;
        // A left emoji linked to one with another id does not count as done, so its chain is drawn
        // again.
        if (!l || (l->IsPairedRight && l->IsPairedToRight && l->IsPairedToRight->myId == l->myId)) continue;
        EmojiButton3ConnectData *m = nullptr, *r = nullptr;
        for (auto& other : rows) {
            if (other->EmojiMidButton->myId == l->myId) m = other->EmojiMidButton.get();
            if (other->EmojiRightButton->myId == l->myId) r = other->EmojiRightButton.get();
        }
        auto a = l ? At(l->gameObject()) : std::nullopt, b = m ? At(m->gameObject()) : std::nullopt,
             c = r ? At(r->gameObject()) : std::nullopt;
        if (!a || !b || !c) return false;
        m_lastAction = "chain " + l->gameObject().Path();
        // The vertical runs lie halfway between two columns, which keeps the finger off the emojis
        // in between. With a at (100, 500), b at (300, 300) and c at (500, 400) the gaps are at x
        // 200 and 400, and the path goes (100, 500), (200, 500), (200, 300), (300, 300), (400,
        // 300), (400, 400), (500, 400).
        const float gap1 = (a->x + b->x) / 2, gap2 = (b->x + c->x) / 2;
        const Vector2 corners[] = {*a, {gap1, a->y}, {gap1, b->y}, *b, {gap2, b->y}, {gap2, c->y}, *c};
        m_pending.Down(*a);
        // Seven corners make six legs of four moves, 24 in all. Counting starts at 1 because the
        // press or the leg before has already put the finger on the leg's first corner; step 4
        // lands exactly on the next one.
        for (int leg = 0; leg + 1 < int(std::size(corners)); ++leg)
            for (int i = 1; i <= 4; ++i)
                m_pending.Move(corners[leg] + (corners[leg + 1] - corners[leg]) * (float(i) / 4));
        for (int i = 0; i < kHoldFrames; ++i) m_pending.Move(*c);
        m_pending.Up(*c);
        Wait(6);
        // One stroke makes two links, left to middle and middle to right.
        m_links += 2;
        return true;
    }
    return false;
}

// In the box style the single area decides which card is wanted. In the row and dark styles the
// first usable card is taken and the area with its id is looked up.
bool AutoPlayer::PlayMatch() {
    auto& s = *EmojiButtonSpawnerManager::instance;
    auto gm = GameplayManager::instance;
    EmojiMatchButtonData* card = nullptr;
    GameObject* target = nullptr;
    switch (gm->CurrentMissionSet.myMissionType) {
    case MissionType::SpecialMatchEmojisInBox:
        // There is no stop at the first hit, so the last usable card with the area's id is the one
        // carried.
        for (auto& c : s.BoxMatchButtonEmojiButtonObjects)
            if (Usable(c.get()) && s.BoxMatchStyleArea && c->myId == s.BoxMatchStyleArea->myAreaId) card = c.get();
        if (s.BoxMatchStyleArea) target = &s.BoxMatchStyleArea->gameObject();
        break;
    case MissionType::SpecialMatchEmojisInRow:
        for (auto& c : s.RowMatchButtonEmojiButtonObjects)
            if (!card && Usable(c.get())) card = c.get();
        if (card)
            for (auto& a : s.RowMatchStyleArea)
                if (a && a->myAreaId == card->myId) target = &a->gameObject();
        break;
    case MissionType::SpecialMatchEmojisInDark:
        for (auto& c : s.DarkMatchButtonEmojiButtonObjects)
            if (!card && Usable(c.get())) card = c.get();
        if (card)
            for (auto& a : s.DarkMatchStyleArea)
                if (a && a->myAreaId == card->myId) target = &a->gameObject();
        break;
    default: break;
    }
    // Nothing has been queued yet, so the search simply runs again on a later Tick, for instance
    // when a new layer brings a matching card.
    if (!card || !target) return false;
    auto from = At(card->gameObject()), to = At(*target);
    if (!from || !to) return false;
    m_lastAction = "carry " + card->gameObject().Path() + " to " + target->Path();
    Carry(*from, *to, kCarryFrames);
    // Comes on top of the six frames queued by Carry, 46 idle frames together.
    Wait(kLayerFrames);
    ++m_links;
    return true;
}

bool AutoPlayer::PlayHideAndShow() {
    auto& s = *EmojiButtonSpawnerManager::instance;
    // A player with a perfect memory: turn a card, then its twin in the other column.
    for (auto& l : s.HideAndShowEmojiButtonObjectsLeftSide) {
        // A left card that is already showing is skipped, so a pair still being turned is not
        // clicked a second time.
        if (!l || l->IsUsed || l->IsInShowMode) continue;
        for (auto& r : s.HideAndShowEmojiButtonObjectsRightSide) {
            if (!r || r->IsUsed || r->myId != l->myId) continue;
            auto a = At(l->gameObject()), b = At(r->gameObject());
            // Both points are found before either click is queued, so this method does not turn a
            // card without its twin.
            if (!a || !b) return false;
            m_lastAction = "turn " + l->gameObject().Path() + " and " + r->gameObject().Path();
            Click(*a);
            Click(*b);
            Wait(kCardTurnFrames);
            ++m_links;
            return true;
        }
    }
    return false;
}

bool AutoPlayer::PlayArrows() {
    auto& s = *EmojiButtonSpawnerManager::instance;
    for (auto& tile : s.AllArrowObjects) {
        // Blocked tiles are left for a later call. Taking the first free tile each time clears the
        // grid without planning an order, as long as each departure frees another tile.
        if (!tile || tile->IsMoving || !tile->IsFrontClear || !tile->myButton || !tile->myButton->interactable) continue;
        auto p = At(tile->gameObject());
        if (!p) return false;
        m_lastAction = "tap " + tile->gameObject().name;
        Click(*p);
        Wait(kArrowFrames);
        ++m_links;
        return true;
    }
    return false;
}

} // namespace app
