#pragma once
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class KeyCode { None, Escape, Space, Return, Backspace };

/// What the player's hands did, fed by the window (mouse and touch alike), a replay or a test,
/// and read by the event system and game code. Positions are logical screen pixels, y up.
class Input {
public:
    // Feeding: one pointer (the first finger or the mouse).
    static void QueuePointerDown(Vector2 position);
    static void QueuePointerMove(Vector2 position);
    static void QueuePointerUp(Vector2 position);
    static void QueueKey(KeyCode key);
    static void Reset();

    // Reading, for the current frame.
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static int touchCount();
    static bool GetKeyDown(KeyCode key);
    /// Takes this frame's press of `key` away from every reader after the caller (a system dialog
    /// over the game takes the back key); true if it was pressed.
    static bool ConsumeKeyDown(KeyCode key);

    struct PointerEvent {
        enum class Kind { Down, Move, Up } kind;
        Vector2 position;
    };
    /// Moves queued events into this frame (called once a frame by the event system).
    static std::vector<PointerEvent> BeginFrame();
};

} // namespace engine
