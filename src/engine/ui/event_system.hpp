#pragma once
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace engine {

class GameObject;
class Graphic;

/// Turns the frame's pointer input into down, up, enter, exit, drag and click notifications on
/// the topmost raycast target (bubbling to the nearest ancestor that handles each kind).
class EventSystem {
public:
    /// Hooks the event system into the frame loop (once; survives world resets).
    static void Install();
    /// Topmost active raycast-target graphic at a canvas point, or null.
    static Graphic* RaycastTop(Vector2 canvasPoint);
    /// All active raycast-target graphics at a point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 canvasPoint);
    /// Whether the pointer is pressed over any raycast target now.
    static bool IsPointerOverGameObject();
    /// Movement (layout units) before a press becomes a drag.
    static float dragThreshold;
    static const PointerEventData& pointer();
    /// Forgets the pointer and the keyboard focus.
    static void Reset();
    /// Centre of an object on the logical screen (y up): a UI rectangle's centre, or a world
    /// object's position through the main camera; empty when it is on neither.
    static std::optional<Vector2> ScreenPointOf(GameObject& obj);
    /// A press, release and click on `button` as a pointer on it gives them, to the same handlers
    /// (the keyboard's Return on a focused button).
    static void SendClick(GameObject& button);
    /// Processes queued input now, the pointer's and then the keys' for the focus navigator (the
    /// frame loop calls it; tests rarely need to).
    static void Process();
};

} // namespace engine
