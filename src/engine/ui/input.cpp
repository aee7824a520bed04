/*
 * Collects pointer and key input as it arrives and turns it into the state of one frame. The Queue
 * calls only append; BeginFrame empties both queues and folds the pointer events, in order, into
 * the position and button flags that the readers report until the next BeginFrame.
 */
#include "engine/ui/input.hpp"

#include <algorithm>

namespace engine {
namespace {
std::vector<Input::PointerEvent> g_queue;
std::vector<KeyCode> g_keyQueue, g_keysThisFrame;
Vector2 g_position;
bool g_anyKey = false;
bool g_down = false, g_downThisFrame = false, g_upThisFrame = false;
} // namespace

void Input::QueuePointerDown(Vector2 p) { g_queue.push_back({PointerEvent::Kind::Down, p}); }
void Input::QueuePointerMove(Vector2 p) { g_queue.push_back({PointerEvent::Kind::Move, p}); }
void Input::QueuePointerUp(Vector2 p) { g_queue.push_back({PointerEvent::Kind::Up, p}); }
void Input::QueueKey(KeyCode key) { g_keyQueue.push_back(key); }

void Input::Reset() {
    g_queue.clear();
    g_keyQueue.clear();
    g_keysThisFrame.clear();
    g_anyKey = false;
    g_position = {};
    g_down = g_downThisFrame = g_upThisFrame = false;
}

std::vector<Input::PointerEvent> Input::BeginFrame() {
    std::vector<PointerEvent> events;
    events.swap(g_queue);
    // After the swap g_keyQueue holds the previous frame's keys; without the clear below they
    // would come back a frame later.
    g_keysThisFrame.swap(g_keyQueue);
    g_keyQueue.clear();
    g_anyKey = !g_keysThisFrame.empty();
    g_downThisFrame = g_upThisFrame = false;
    // A Down and an Up in one batch leave g_down false but both this-frame flags true, so a quick
    // tap still registers.
    for (auto& e : events) {
        g_position = e.position;
        if (e.kind == PointerEvent::Kind::Down) {
            g_down = true;
            g_downThisFrame = true;
        } else if (e.kind == PointerEvent::Kind::Up) {
            g_down = false;
            g_upThisFrame = true;
        }
    }
    return events;
}

Vector2 Input::mousePosition() { return g_position; }
bool Input::GetMouseButton(int button) { return button == 0 && g_down; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && g_downThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && g_upThisFrame; }
int Input::touchCount() { return g_down ? 1 : 0; }
bool Input::GetKeyDown(KeyCode key) {
    return std::find(g_keysThisFrame.begin(), g_keysThisFrame.end(), key) != g_keysThisFrame.end();
}

// Erases every copy, so a key queued twice is gone after one call; g_anyKey stays as BeginFrame
// set it.
bool Input::ConsumeKeyDown(KeyCode key) { return std::erase(g_keysThisFrame, key) > 0; }
bool Input::AnyKeyDown() { return g_anyKey; }

} // namespace engine
