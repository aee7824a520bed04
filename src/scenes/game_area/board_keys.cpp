#include "scenes/game_area/board_keys.hpp"

#include <memory>

#include "challenge/challange_touch_input_manager.hpp"
#include "challenge/emoji_button_5connect_data.hpp"
#include "engine/ui/button.hpp"
#include "puzzle/board_cursor.hpp"
#include "puzzle/emoji_button_data.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/styles/emoji_arrow_open_button_data.hpp"
#include "puzzle/styles/emoji_button_3connect_data.hpp"
#include "puzzle/styles/emoji_hide_and_show_button_data.hpp"
#include "puzzle/styles/emoji_match_area_script.hpp"
#include "puzzle/styles/emoji_match_button_data.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "scenes/game_area/game_area_touch_receiver.hpp"

namespace game::game_area {
using namespace engine;

namespace {

bool MainLevelInPlay() {
    auto gm = GameplayManager::instance;
    return gm && gm->GameInProgress;
}

// Backspace is a press on the empty board, through the handler the board's touch area has.
std::function<void()> PressOn(GameObject& touchArea) {
    return [area = Ref<GameObject>(touchArea)] {
        if (!area) return;
        PointerEventData e = BoardCursor::PointerAt(*area, true);
        if (auto* receiver = area->GetComponent<GameAreaTouchReceiver>()) receiver->OnPointerDown(e);
    };
}

// The board's touches land on its area too (the full-screen touch area under the buttons).
BoardCursor& CursorOn(GameObject& holder, GameObject& touchArea, std::function<bool()> inPlay) {
    auto& cursor = holder.AddComponent<BoardCursor>();
    cursor.InPlay = std::move(inPlay);
    if (Transform* area = touchArea.transform().parent()) cursor.PointerRoot = area->gameObject();
    return cursor;
}

// A board whose buttons link: Enter taps the button under the cursor, and the tap's end is the
// finger lifted for the board's touch state, which lets go after a finished link.
template <class ButtonT, class Touch>
void LinkingKeys(GameObject& holder, GameObject& touchArea, std::function<bool()> inPlay) {
    auto& cursor = CursorOn(holder, touchArea, std::move(inPlay));
    cursor.Items = [root = Ref<GameObject>(holder)] {
        return root ? BoardCursor::ItemsOf<ButtonT>(*root, [](ButtonT&) { return true; }) : std::vector<GameObject*>{};
    };
    cursor.Act = [c = Ref<BoardCursor>(cursor)](GameObject& item) {
        if (ButtonT* b = item.GetComponent<ButtonT>(); b && c)
            c->Tap(*b, [] {
                if (auto touch = Touch::instance) touch->PressReleased();
            });
    };
    cursor.LetGo = PressOn(touchArea);
}

// A board of buttons that act when clicked (memory cards, arrow tiles): Enter clicks.
template <class TileT> void ClickingKeys(GameObject& holder, GameObject& touchArea, bool (*inPlayItem)(TileT&)) {
    auto& cursor = CursorOn(holder, touchArea, MainLevelInPlay);
    cursor.Items = [root = Ref<GameObject>(holder), inPlayItem] {
        return root ? BoardCursor::ItemsOf<TileT>(*root, inPlayItem) : std::vector<GameObject*>{};
    };
    cursor.Act = [](GameObject& item) {
        if (TileT* t = item.GetComponent<TileT>(); t && t->myButton) t->myButton->Press();
    };
    cursor.LetGo = PressOn(touchArea);
}

// A board of cards carried to drop areas: Enter picks the card up and takes it to the first
// area, the arrows carry it from area to area, Enter lets go of it there and Backspace lets go of
// it away from every area, so it glides home.
void CarryingKeys(GameObject& holder, GameObject& touchArea) {
    auto& cursor = CursorOn(holder, touchArea, MainLevelInPlay);
    auto held = std::make_shared<Ref<EmojiMatchButtonData>>();
    cursor.Busy = [held] { return bool(*held); };
    auto areas = [root = Ref<GameObject>(holder)] {
        return root ? BoardCursor::ItemsOf<EmojiMatchAreaScript>(*root, [](EmojiMatchAreaScript&) { return true; })
                    : std::vector<GameObject*>{};
    };
    cursor.Items = [root = Ref<GameObject>(holder), held, areas] {
        if (*held && !(*held)->IsUsed && (*held)->isActiveAndEnabled()) return areas();
        *held = nullptr;
        return root ? BoardCursor::ItemsOf<EmojiMatchButtonData>(*root,
                                                                  [](EmojiMatchButtonData& card) { return !card.IsUsed; })
                    : std::vector<GameObject*>{};
    };
    auto carryTo = [held](GameObject& to) {
        if (!*held) return;
        PointerEventData e = BoardCursor::PointerAt(to, true);
        (*held)->OnDrag(e);
    };
    cursor.Moved = [carryTo](GameObject&, GameObject& to) { carryTo(to); };
    cursor.Act = [c = Ref<BoardCursor>(cursor), held, areas, carryTo](GameObject& item) {
        if (!c) return;
        if (EmojiMatchButtonData* card = *held ? held->get() : nullptr) {
            *held = nullptr;
            PointerEventData up = BoardCursor::PointerAt(item, false);
            card->OnPointerUp(up);
            return;
        }
        EmojiMatchButtonData* card = item.GetComponent<EmojiMatchButtonData>();
        if (!card) return;
        PointerEventData down = BoardCursor::PointerAt(item, true);
        card->OnPointerDown(down);
        *held = card;
        if (auto first = areas(); !first.empty()) {
            c->MoveTo(*first.front());
            carryTo(*first.front());
        }
    };
    cursor.LetGo = [held] {
        EmojiMatchButtonData* card = held->get();
        *held = nullptr;
        if (!card) return;
        // Lifted where the card rests, which no area covers.
        PointerEventData up;
        up.position = up.pressPosition = {card->IniPosition.x, card->IniPosition.y};
        card->OnPointerUp(up);
    };
}

bool CardInPlay(EmojiHideAndShowButtonData& card) { return !card.IsUsed; }
bool TileInPlay(EmojiArrowOpenButtonData& tile) { return !tile.IsMoving && tile.myButton && tile.myButton->interactable; }

} // namespace

void AddBoardKeys(EmojiButtonSpawnerManager& spawner, GameObject& gameAreaTouch) {
    if (spawner.NormalStyleButtonHolderBase)
        LinkingKeys<EmojiButtonData, TouchInputManager>(*spawner.NormalStyleButtonHolderBase, gameAreaTouch, MainLevelInPlay);
    if (spawner.Connect3StyleButtonHolderBase)
        LinkingKeys<EmojiButton3ConnectData, TouchInputManager>(*spawner.Connect3StyleButtonHolderBase, gameAreaTouch,
                                                                MainLevelInPlay);
    for (GameObject* holder : {spawner.BoxMatchStyleButtonHolderBase.get(), spawner.RowMatchStyleButtonHolderBase.get(),
                               spawner.DarkMatchStyleButtonHolderBase.get()})
        if (holder) CarryingKeys(*holder, gameAreaTouch);
    if (spawner.HideAndShowStyleButtonHolderBase)
        ClickingKeys<EmojiHideAndShowButtonData>(*spawner.HideAndShowStyleButtonHolderBase, gameAreaTouch, CardInPlay);
    if (spawner.ArrowOpenButtonHolderBase)
        ClickingKeys<EmojiArrowOpenButtonData>(*spawner.ArrowOpenButtonHolderBase, gameAreaTouch, TileInPlay);
}

void AddChallengeBoardKeys(ChallangeGameplayManager& cgm, GameObject& gameAreaTouch) {
    auto inPlay = [] {
        auto c = ChallangeGameplayManager::instance;
        return c && c->GameInProgress;
    };
    for (GameObject* holder : {cgm.ChallangeButton4ConnectHolderBase.get(), cgm.ChallangeButton5ConnectHolderBase.get()})
        if (holder) LinkingKeys<EmojiButton5ConnectData, ChallangeTouchInputManager>(*holder, gameAreaTouch, inPlay);
}

} // namespace game::game_area
