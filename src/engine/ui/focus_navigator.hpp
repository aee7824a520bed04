#pragma once
#include <functional>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;
class KeyboardTarget;

/// One place the keyboard focus can rest: a button, by its hit area, or a KeyboardTarget, by its
/// rectangle (logical pixels, y up, origin at the lower-left corner).
struct FocusStop {
    GameObject* object = nullptr;
    Rect rect;
    KeyboardTarget* target = nullptr; ///< null for a button
};

/// Plays the screens without a pointer: one focused stop among the buttons on top and the active
/// KeyboardTargets. Tab and BackTab step through the stops in screen order (rows top to bottom,
/// each left to right), the arrows move to the nearest stop on that side, Return and Space press
/// the focused button as a click does. A focused KeyboardTarget gets the keys first (see its
/// contract). Escape is left to the game. The focus is shown from the first key press until the
/// next pointer press; that first key only shows it.
class FocusNavigator {
public:
    /// Where the buttons a player can reach now come from (their hit areas); none when unset.
    static void SetButtonSource(std::function<std::vector<FocusStop>()> source);
    /// The focused object, shown or not; null when nothing has focus.
    static GameObject* focused();
    /// Whether the focus is shown (a key was pressed since the last pointer press).
    static bool shown();
    /// The stops a player can reach now, in Tab order.
    static std::vector<FocusStop> Stops();
    /// Focus on `object` (a stop now, or one that becomes a stop later: a board behind its
    /// opening popup); the focus stays shown or hidden as it was.
    static void Focus(GameObject* object);
    /// The frame's keys and whether the pointer was pressed in it (the event system calls it
    /// after the frame's pointer events).
    static void Process(bool pointerPressed);
    static void Reset();
};

} // namespace engine
