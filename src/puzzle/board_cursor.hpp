#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/keyboard_target.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace game {

/// A keyboard cursor over a board, for players without a pointer. The arrow keys move it to the
/// nearest item in that direction (logical pixels, the items' centres on the screen), Enter and
/// Space act on the item under it, Backspace lets go. The board says which items it has now and
/// what acting on them means, through the same handlers its touches reach; the cursor itself
/// changes no rule. It is the board's keyboard focus stop, takes the focus when its board comes
/// into play and draws a black frame edged in white round its item (it reads on a light and a
/// dark board alike) while the focus is shown.
class BoardCursor : public engine::KeyboardTarget {
public:
    /// The items a player could reach now, in reading order (top to bottom, left to right).
    std::function<std::vector<engine::GameObject*>()> Items;
    /// Whether the cursor may rest on an item where it starts (a card to pick, a dot to start
    /// from); by default every item.
    std::function<bool(engine::GameObject&)> Startable;
    /// Enter or Space on an item.
    std::function<void(engine::GameObject&)> Act;
    /// Backspace.
    std::function<void()> LetGo;
    /// The cursor went from one item to another by an arrow key (a held card or a path follows).
    std::function<void(engine::GameObject& from, engine::GameObject& to)> Moved;
    /// Whether the board takes keys now (its level in play).
    std::function<bool()> InPlay;
    /// Something is in hand (a carried card, a path being drawn): an arrow with nothing ahead
    /// stays on the board instead of moving the focus off it.
    std::function<bool()> Busy;
    /// What the board's touches land on besides the cursor's own objects (the board's area with
    /// its full-screen touch area): the board is covered only by something else.
    engine::Ref<engine::GameObject> PointerRoot;

    /// The drawn frame, logical pixels: a dark band between two light ones, a margin off the item.
    static constexpr float kDarkBand = 10, kLightBand = 4, kMargin = 4;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool OnKey(engine::KeyCode key) override;
    engine::Rect KeyboardRect() const override;
    bool KeyboardActive() const override;
    bool OwnsPointerTarget(const engine::GameObject& hit) const override;

    /// The item under the cursor (the starting one until a key has moved it), or null.
    engine::GameObject* Current();
    /// Puts the cursor on `item` (one of the items).
    void MoveTo(engine::GameObject& item) { m_current = &item; }
    /// Whether the frame is drawn.
    bool Shown() const;
    /// The drawn frame (its outer edge is the frame's rectangle), or null before it is made.
    const engine::GameObject* Frame() const { return m_frame.get(); }

    /// A tap on `target` as a finger makes it: its pointer-down handler now and its pointer-up
    /// handler on the next frame, both at the item's centre, then `released` (the board's touch
    /// state hears the finger lifted). A tap held into the next frame is what a click is.
    void Tap(engine::Component& target, std::function<void()> released = {});
    /// The item's centre on the screen (canvas space, y up).
    static engine::Vector2 CentreOf(const engine::GameObject& item);
    /// A pointer at the item's centre, as the event system hands it to the item's handlers.
    static engine::PointerEventData PointerAt(engine::GameObject& item, bool pressed);
    /// Of `items`, the nearest to `from` in direction `dir` (a unit axis): ahead of it, and off
    /// the axis counting twice as far as along it; null when none lies ahead.
    static engine::GameObject* Nearest(const std::vector<engine::GameObject*>& items, engine::Vector2 from,
                                       engine::Vector2 dir, const engine::GameObject* skip);

    /// The objects of the active `T` components under `root` that pass `keep`, in reading order.
    template <class T, class Keep> static std::vector<engine::GameObject*> ItemsOf(engine::GameObject& root, Keep keep) {
        std::vector<engine::GameObject*> out;
        for (T* c : root.GetComponentsInChildren<T>())
            if (c->isActiveAndEnabled() && keep(*c)) out.push_back(&c->gameObject());
        SortInReadingOrder(out);
        return out;
    }
    /// Rows top to bottom (centres within a quarter of the smaller item's height are one row),
    /// each row left to right.
    static void SortInReadingOrder(std::vector<engine::GameObject*>& items);

private:
    void FinishTap();
    void BuildFrame();
    void PlaceFrame(engine::GameObject* item);

    engine::Ref<engine::GameObject> m_current;
    engine::Ref<engine::GameObject> m_frame;
    bool m_wasActive = false;
    engine::Ref<engine::Component> m_tapTarget;
    engine::Ref<engine::GameObject> m_tapItem;
    std::function<void()> m_tapReleased;
    int m_tapFrame = -1;
};

} // namespace game
