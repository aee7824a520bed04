#pragma once
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// The keys the game reads. Return is Enter (the main and the keypad's); BackTab is Tab with Shift
/// held, a key of its own so that a replay line names one key.
enum class KeyCode { None, Escape, Space, Return, Backspace, Up, Down, Left, Right, Tab, BackTab };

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
    /// Whether any key was pressed this frame, also one a reader already took (the idle timer
    /// asks whether the player is there, not who used the key).
    static bool AnyKeyDown();

    struct PointerEvent {
        enum class Kind { Down, Move, Up } kind;
        Vector2 position;
    };
    /// Moves queued events into this frame (called once a frame by the event system).
    static std::vector<PointerEvent> BeginFrame();
};

} // namespace engine
