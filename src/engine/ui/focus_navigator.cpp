#include "engine/ui/focus_navigator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/focus_ring.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/keyboard_target.hpp"

namespace engine {
namespace {

std::function<std::vector<FocusStop>()> g_buttons;
Ref<GameObject> g_focused;
bool g_shown = false;
// Where the focus was before, latest last: closing a popup gives the focus back to the button
// that opened it, and a board covered by a popup gets it back when the popup goes.
std::vector<Ref<GameObject>> g_history;
constexpr size_t kHistory = 16;
// The focused stop's parent and rectangle when last seen: a switch that swaps its on face for its
// off face in place keeps the focus on the face that took over.
Ref<GameObject> g_lastParent;
Rect g_lastRect;
constexpr int kFramesBetweenStops = 6;
int g_framesSinceStops = 0;

KeyboardTarget* TargetOf(GameObject* o) { return o ? o->GetComponent<KeyboardTarget>() : nullptr; }

void Notify(GameObject* o) {
    if (KeyboardTarget* t = TargetOf(o); t && t->isActiveAndEnabled()) t->OnFocusChanged();
}

void SetFocus(GameObject* next) {
    GameObject* before = g_focused.get();
    if (before == next) return;
    if (before) {
        std::erase_if(g_history, [&](const Ref<GameObject>& r) { return !r || r == before; });
        g_history.push_back(before);
        if (g_history.size() > kHistory) g_history.erase(g_history.begin());
    }
    g_focused = next;
    Notify(before);
    Notify(next);
}

void CollectTargets(GameObject& o, std::vector<FocusStop>& out) {
    if (o.IsDestroyed() || !o.activeSelf()) return;
    for (KeyboardTarget* t : o.GetComponents<KeyboardTarget>()) {
        if (!t->isActiveAndEnabled() || !t->KeyboardActive()) continue;
        const Rect r = t->KeyboardRect();
        // A popup or an ad over the board takes the pointer there, and so the keys too.
        Graphic* top = EventSystem::RaycastTop(r.center());
        if (top && !t->OwnsPointerTarget(top->gameObject())) continue;
        out.push_back({&o, r, t});
    }
    for (Transform* c : o.transform().children()) CollectTargets(c->gameObject(), out);
}

// Rows top to bottom, each left to right. Stops whose centres lie within half the smaller height
// of the row's first stop share its row, so a row of buttons of mixed sizes reads as one row.
void ScreenOrder(std::vector<FocusStop>& stops) {
    std::stable_sort(stops.begin(), stops.end(),
                     [](const FocusStop& a, const FocusStop& b) { return a.rect.center().y > b.rect.center().y; });
    for (size_t first = 0; first < stops.size();) {
        size_t end = first + 1;
        const Rect& lead = stops[first].rect;
        while (end < stops.size() &&
               lead.center().y - stops[end].rect.center().y < std::min(lead.height, stops[end].rect.height) / 2)
            ++end;
        std::stable_sort(stops.begin() + long(first), stops.begin() + long(end),
                         [](const FocusStop& a, const FocusStop& b) { return a.rect.center().x < b.rect.center().x; });
        first = end;
    }
}

long IndexOf(const std::vector<FocusStop>& stops, const GameObject* o) {
    for (size_t i = 0; i < stops.size(); ++i)
        if (stops[i].object == o) return long(i);
    return -1;
}

// Keeps the focus on a stop a player can reach: the one it was on before, or the first on the screen.
void Settle(const std::vector<FocusStop>& stops) {
    if (const long at = IndexOf(stops, g_focused.get()); at >= 0) {
        const Transform* parent = g_focused->transform().parent();
        g_lastParent = parent ? &parent->gameObject() : nullptr;
        g_lastRect = stops[size_t(at)].rect;
        return;
    }
    if (GameObject* parent = g_lastParent.get())
        for (const FocusStop& s : stops)
            if (s.object->transform().parent() == &parent->transform() && g_lastRect.Contains(s.rect.center())) {
                SetFocus(s.object);
                return;
            }
    for (auto it = g_history.rbegin(); it != g_history.rend(); ++it)
        if (GameObject* o = it->get(); o && IndexOf(stops, o) >= 0) {
            SetFocus(o);
            return;
        }
    // With nothing to focus on, the stop that had it waits in the history for its screen to return.
    SetFocus(stops.empty() ? nullptr : stops.front().object);
}

// The nearest stop on the arrow's side: its centre beyond the current one along the arrow, scored
// by the distance along it plus twice the distance across (none across when the two overlap
// across), so the neighbour in the same row or column wins over a nearer one diagonally.
GameObject* Neighbour(const std::vector<FocusStop>& stops, const Rect& from, KeyCode key) {
    const Vector2 dir = key == KeyCode::Up     ? Vector2{0, 1}
                        : key == KeyCode::Down ? Vector2{0, -1}
                        : key == KeyCode::Left ? Vector2{-1, 0}
                                               : Vector2{1, 0};
    const bool vertical = dir.x == 0;
    GameObject* best = nullptr;
    float bestScore = 0;
    for (const FocusStop& s : stops) {
        const Vector2 d = s.rect.center() - from.center();
        const float along = vertical ? d.y * dir.y : d.x * dir.x;
        if (along < 1) continue;
        const float lo = vertical ? std::max(from.xMin(), s.rect.xMin()) : std::max(from.yMin(), s.rect.yMin());
        const float hi = vertical ? std::min(from.xMax(), s.rect.xMax()) : std::min(from.yMax(), s.rect.yMax());
        const float across = hi > lo ? 0 : std::fabs(vertical ? d.x : d.y);
        const float score = along + 2 * across;
        if (!best || score < bestScore) best = s.object, bestScore = score;
    }
    return best;
}

constexpr KeyCode kNavigationKeys[] = {KeyCode::Tab,    KeyCode::BackTab, KeyCode::Up,
                                       KeyCode::Down,   KeyCode::Left,    KeyCode::Right,
                                       KeyCode::Return, KeyCode::Space,   KeyCode::Backspace};

void HandleKeys(const std::vector<FocusStop>& stops, const std::vector<KeyCode>& keys) {
    for (KeyCode key : keys) {
        if (!g_shown) {
            g_shown = true;
            Input::ConsumeKeyDown(key);
            Notify(g_focused.get());
            continue;
        }
        const long at = IndexOf(stops, g_focused.get());
        if (at < 0) break; // nothing to focus on this screen
        const FocusStop& here = stops[size_t(at)];
        if (here.object->IsDestroyed()) break; // what an earlier key did this frame ended it
        if (key == KeyCode::Tab || key == KeyCode::BackTab) {
            const long n = long(stops.size());
            SetFocus(stops[size_t((at + (key == KeyCode::Tab ? 1 : n - 1)) % n)].object);
            Input::ConsumeKeyDown(key);
            continue;
        }
        if (here.target && here.target->OnKey(key)) {
            Input::ConsumeKeyDown(key);
            continue;
        }
        if (key == KeyCode::Return || key == KeyCode::Space) {
            if (!here.target) {
                Input::ConsumeKeyDown(key);
                EventSystem::SendClick(*here.object);
                // The click may have opened or closed a screen: the rest waits for the next frame.
                break;
            }
        } else if (key != KeyCode::Backspace) {
            if (GameObject* next = Neighbour(stops, here.rect, key)) SetFocus(next);
            Input::ConsumeKeyDown(key);
        }
    }
}

} // namespace

void FocusNavigator::SetButtonSource(std::function<std::vector<FocusStop>()> source) { g_buttons = std::move(source); }
GameObject* FocusNavigator::focused() { return g_focused.get(); }
bool FocusNavigator::shown() { return g_shown && g_focused; }

std::vector<FocusStop> FocusNavigator::Stops() {
    std::vector<FocusStop> stops = g_buttons ? g_buttons() : std::vector<FocusStop>{};
    for (auto& root : World::Get().roots()) CollectTargets(*root, stops);
    ScreenOrder(stops);
    return stops;
}

void FocusNavigator::Focus(GameObject* object) { SetFocus(object); }

void FocusNavigator::Reset() {
    g_focused = nullptr;
    g_lastParent = nullptr;
    g_shown = false;
    g_history.clear();
}

void FocusNavigator::Process(bool pointerPressed) {
    if (pointerPressed && g_shown) {
        g_shown = false;
        Notify(g_focused.get());
    }
    std::vector<KeyCode> keys;
    for (KeyCode k : kNavigationKeys)
        if (Input::GetKeyDown(k)) keys.push_back(k);
    // Hidden, the focus waits where it is (a board keeps it for the first key); shown, it follows
    // the screen, so it never rests long on a button a popup now covers. Finding the stops costs
    // about as much as the rest of a level's frame, so between keys that is done a few times a
    // second, and at once when the focused object goes.
    if (keys.empty() && !g_shown) {
        FocusRing::Place(nullptr);
        return;
    }
    GameObject* focused = g_focused.get();
    if (keys.empty() && ++g_framesSinceStops < kFramesBetweenStops && focused && focused->activeInHierarchy()) return;
    g_framesSinceStops = 0;
    std::vector<FocusStop> stops = Stops();
    Settle(stops);
    HandleKeys(stops, keys);
    const long at = IndexOf(stops, g_focused.get());
    // A board draws its own cursor; the ring is for buttons.
    const bool ring = g_shown && at >= 0 && !stops[size_t(at)].target;
    FocusRing::Place(ring ? &stops[size_t(at)].rect : nullptr);
}

} // namespace engine
