/*
 * Turns the pointer events queued for a frame into notifications on scene objects. At frame start
 * each event is raycast against the canvases, the hit object is climbed to the nearest ancestor
 * with a matching handler, and that object's components are called. Press, hover and drag state
 * lives in one shared record that outlasts the frame, so a press can become a drag or click later.
 * Once the pointer events are done, control passes to the keyboard focus navigator.
 */
#include "engine/ui/event_system.hpp"

#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/ui/input.hpp"

namespace engine {

float EventSystem::dragThreshold = 10.0f;

namespace {
PointerEventData g_pointer;
bool g_installed = false;
bool g_pressed = false;

// Parents come before their children, and an inactive object hides its whole subtree. Raycasting
// relies on this order to tell which graphic is on top.
void Visit(GameObject& o, const std::function<void(GameObject&)>& fn) {
    if (o.IsDestroyed() || !o.activeSelf()) return;
    fn(o);
    for (Transform* c : o.transform().children()) Visit(c->gameObject(), fn);
}

// Nearest object from `start` upwards with an enabled component handling `kind`.
GameObject* HandlerFor(GameObject* start, unsigned kind) {
    // `kind` may combine several flags; a component matching any one of them is enough.
    for (GameObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        for (auto& c : o->components())
            if (!c->IsDestroyed() && (c->pointerEvents() & kind) && c->isActiveAndEnabled()) return o;
    }
    return nullptr;
}

void Send(GameObject* target, unsigned kind, PointerEventData& data) {
    if (!target || target->IsDestroyed()) return;
    auto comps = target->components(); // handlers may add or remove components
    for (auto& c : comps) {
        // Checked again for each component, since an earlier handler in this loop may have
        // disabled or destroyed it.
        if (c->IsDestroyed() || !(c->pointerEvents() & kind) || !c->isActiveAndEnabled()) continue;
        // Only a single flag works here: a combined mask would reach the default case and notify
        // no one.
        switch (kind) {
        case PointerDown: c->OnPointerDown(data); break;
        case PointerUp: c->OnPointerUp(data); break;
        case PointerEnter: c->OnPointerEnter(data); break;
        case PointerExit: c->OnPointerExit(data); break;
        case PointerClick: c->OnPointerClick(data); break;
        case PointerBeginDrag: c->OnBeginDrag(data); break;
        case PointerDrag: c->OnDrag(data); break;
        case PointerEndDrag: c->OnEndDrag(data); break;
        default: break;
        }
    }
}

void UpdateHover(GameObject* hit) {
    GameObject* now = HandlerFor(hit, PointerEnter | PointerExit);
    GameObject* before = g_pointer.pointerEnter.get();
    // Moving between two children of the same handler changes nothing, so no exit and enter pair
    // is sent.
    if (now == before) return;
    if (before) Send(before, PointerExit, g_pointer);
    g_pointer.pointerEnter = now;
    if (now) Send(now, PointerEnter, g_pointer);
}
} // namespace

void EventSystem::Install() {
    // A second subscription would run Process twice a frame.
    if (g_installed) return;
    g_installed = true;
    World::Get().onFrameStart.Subscribe([] { Process(); });
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 p) {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        Visit(canvas->gameObject(), [&](GameObject& o) {
            for (auto& c : o.components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (g && !g->IsDestroyed() && g->raycastTarget && g->isActiveAndEnabled() && g->Raycast(p)) hits.push_back(g);
            }
        });
    }
    // Drawn last is on top.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* EventSystem::RaycastTop(Vector2 p) {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject() { return RaycastTop(Input::mousePosition()) != nullptr; }

std::optional<Vector2> EventSystem::ScreenPointOf(GameObject& obj) {
    Transform& t = obj.transform();
    if (t.isRect) {
        if (!t.root()->gameObject().GetComponent<Canvas>()) return std::nullopt;
        Vector2 c[4];
        t.GetWorldCorners(c);
        // The middle of a diagonal: corners (100, 200) and (300, 260) give (200, 230).
        return (c[0] + c[2]) * 0.5f;
    }
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vector3 s = cam->WorldToScreenPoint(t.position());
    return Vector2{s.x, s.y};
}

const PointerEventData& EventSystem::pointer() { return g_pointer; }

void EventSystem::Reset() {
    // Handlers get no up, exit or end-drag for a press dropped here, and its later release is
    // ignored.
    g_pointer = {};
    g_pressed = false;
    FocusNavigator::Reset();
}

void EventSystem::SendClick(GameObject& button) {
    // A local record, so a real pointer press in progress keeps its state.
    PointerEventData data;
    data.position = data.pressPosition = ScreenPointOf(button).value_or(Vector2{});
    data.pointerCurrentRaycast = &button;
    data.eligibleForClick = true;
    GameObject* press = HandlerFor(&button, PointerDown);
    GameObject* click = HandlerFor(&button, PointerClick);
    data.pointerPress = press ? press : click;
    data.pressed = true;
    if (press) Send(press, PointerDown, data);
    data.pressed = false;
    if (press) Send(press, PointerUp, data);
    // As with the pointer, the click goes where the press went.
    if (click && click == data.pointerPress.get()) Send(click, PointerClick, data);
}

void EventSystem::Process() {
    bool pressed = false;
    for (auto& e : Input::BeginFrame()) {
        // Must come before the position is overwritten: going from x 100 to 130 gives a delta of
        // 30.
        g_pointer.delta = e.position - g_pointer.position;
        g_pointer.position = e.position;
        Graphic* top = RaycastTop(e.position);
        GameObject* hit = top ? &top->gameObject() : nullptr;
        g_pointer.pointerCurrentRaycast = hit;
        switch (e.kind) {
        case Input::PointerEvent::Kind::Down: {
            // Set even for a second press that is then ignored, so any press hides the keyboard
            // focus.
            pressed = true;
            if (g_pressed) break; // one pointer at a time
            g_pressed = g_pointer.pressed = true;
            // A touch may arrive with no move before it, so enter is sent ahead of down.
            UpdateHover(hit);
            g_pointer.pressPosition = e.position;
            g_pointer.delta = {};
            g_pointer.dragging = false;
            g_pointer.eligibleForClick = true;
            GameObject* press = HandlerFor(hit, PointerDown);
            GameObject* click = HandlerFor(hit, PointerClick);
            // An object that handles only clicks still becomes the press target, or its release
            // could never count as a click.
            g_pointer.pointerPress = press ? press : click;
            g_pointer.pointerDrag = HandlerFor(hit, PointerBeginDrag | PointerDrag | PointerEndDrag);
            if (press) Send(press, PointerDown, g_pointer);
            break;
        }
        case Input::PointerEvent::Kind::Move: {
            UpdateHover(hit);
            if (!g_pressed) break;
            GameObject* drag = g_pointer.pointerDrag.get();
            if (drag && !g_pointer.dragging &&
                (e.position - g_pointer.pressPosition).magnitude() >= dragThreshold) {
                g_pointer.dragging = true;
                // Dragging a list by a button inside it cancels the button's click; an object that
                // handles both press and drag keeps its click.
                if (drag != g_pointer.pointerPress.get()) g_pointer.eligibleForClick = false;
                Send(drag, PointerBeginDrag, g_pointer);
            }
            // Read again because the begin-drag handler may have changed the target. The move that
            // starts a drag also sends its first drag notification.
            if (g_pointer.dragging && (drag = g_pointer.pointerDrag.get())) Send(drag, PointerDrag, g_pointer);
            break;
        }
        case Input::PointerEvent::Kind::Up: {
            if (!g_pressed) break;
            g_pressed = g_pointer.pressed = false;
            GameObject* press = g_pointer.pointerPress.get();
            if (press) Send(press, PointerUp, g_pointer);
            GameObject* clickTarget = HandlerFor(hit, PointerClick);
            // Sliding off and back before release still clicks, as only the release point is
            // compared.
            if (press && g_pointer.eligibleForClick && clickTarget == press) Send(press, PointerClick, g_pointer);
            if (g_pointer.dragging)
                if (GameObject* drag = g_pointer.pointerDrag.get()) Send(drag, PointerEndDrag, g_pointer);
            // Cleared last, so the up, click and end-drag handlers can still see that a drag was
            // under way.
            g_pointer.dragging = false;
            g_pointer.pointerPress = nullptr;
            g_pointer.pointerDrag = nullptr;
            UpdateHover(hit);
            break;
        }
        }
    }
    FocusNavigator::Process(pressed);
}

} // namespace engine
