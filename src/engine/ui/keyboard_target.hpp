#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/input.hpp"

namespace engine {

/// A surface played with the keys (a board with its own cursor): one focus stop among the buttons.
///
/// The focus navigator (FocusNavigator) keeps one focused stop. This component is a stop while it
/// is active and enabled, KeyboardActive() holds and nothing else takes the pointer at the centre
/// of KeyboardRect() (a popup or a test ad over the board hides it; OwnsPointerTarget says what is
/// the board's own). While this stop has focus, Up, Down, Left, Right, Return (Enter), Space and
/// Backspace go to OnKey first; a key it returns false for is the navigator's (an arrow then moves
/// focus to the stop on that side). Tab and BackTab always move between stops and Escape is never
/// taken: it stays the game's back key. TakeFocus() when a level starts lets the player play at
/// once. The focus is shown only after a key was pressed and hidden again by a pointer press; the
/// first key after a pointer press only shows it (OnKey does not get that key). The board draws its
/// own cursor, while showsFocus(); the navigator draws no ring round it.
class KeyboardTarget : public Component {
public:
    /// The screen rectangle of the stop (logical pixels, y up, origin at the lower-left corner),
    /// which places it in Tab order and among its neighbours for the arrows.
    virtual Rect KeyboardRect() const = 0;
    /// A key while this stop has focus and the focus is shown; true when the key was used.
    virtual bool OnKey(KeyCode key) = 0;
    /// Whether the stop takes focus now (say, not while the board animates out); true by default.
    virtual bool KeyboardActive() const { return true; }
    /// Whether `hit`, the topmost pointer target at the stop's centre, belongs to the stop (so does
    /// not hide it). By default its own object and what lies under it in the hierarchy.
    virtual bool OwnsPointerTarget(const GameObject& hit) const;
    /// Told when the stop gains or loses focus, or the focus is shown or hidden.
    virtual void OnFocusChanged() {}

    /// Whether the navigator's focus is on this stop (shown or not).
    bool hasFocus() const;
    /// Whether it has focus and the focus is shown: when the board draws its cursor.
    bool showsFocus() const;
    /// Puts the focus on this stop, keeping it hidden or shown as it was.
    void TakeFocus();
};

} // namespace engine
