#include "puzzle/board_cursor.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"

namespace game {
using namespace engine;

namespace {

constexpr Color kDark = Color::Bytes(17, 17, 17);
constexpr Color kLight = Color::Bytes(255, 255, 255);

// One band of the frame along an edge of its parent: anchored to that edge, `inset` in from it.
void Band(GameObject& frame, const char* name, Color colour, float thickness, float inset) {
    struct Edge {
        const char* suffix;
        Vector2 anchorMin, anchorMax;
        bool horizontal;
        float sign; ///< towards the inside
    };
    const Edge edges[] = {{"Top", {0, 1}, {1, 1}, true, -1},
                          {"Bottom", {0, 0}, {1, 0}, true, 1},
                          {"Left", {0, 0}, {0, 1}, false, 1},
                          {"Right", {1, 0}, {1, 1}, false, -1}};
    for (const Edge& e : edges) {
        auto& bar = GameObject::Create(std::string(name) + e.suffix, frame);
        Transform& t = bar.transform();
        t.anchorMin = e.anchorMin;
        t.anchorMax = e.anchorMax;
        // Along the edge the bar spans the frame less the insets at both ends, so the bands
        // meet at the corners without overlapping their own colour.
        const float offset = e.sign * (inset + thickness / 2);
        if (e.horizontal) {
            t.sizeDelta = {-2 * inset, thickness};
            t.SetAnchoredPosition({0, offset});
        } else {
            t.sizeDelta = {thickness, -2 * inset};
            t.SetAnchoredPosition({offset, 0});
        }
        auto& img = bar.AddComponent<Image>();
        img.color = colour;
        img.raycastTarget = false;
    }
}

} // namespace

void BoardCursor::Start() { BuildFrame(); }

void BoardCursor::OnDisable() {
    m_wasActive = false;
    if (m_frame) m_frame->SetActive(false);
}

void BoardCursor::BuildFrame() {
    if (m_frame) return;
    auto& frame = GameObject::Create("KeyCursor", gameObject());
    frame.transform().sizeDelta = {1, 1};
    // Light on both sides of the dark band: on a dark board the outer light band shows, on a
    // light one the dark band does.
    Band(frame, "LightOuter", kLight, kLightBand, 0);
    Band(frame, "Dark", kDark, kDarkBand, kLightBand);
    Band(frame, "LightInner", kLight, kLightBand, kLightBand + kDarkBand);
    frame.SetActive(false);
    m_frame = frame;
}

bool BoardCursor::KeyboardActive() const { return isActiveAndEnabled() && (!InPlay || InPlay()); }

bool BoardCursor::OwnsPointerTarget(const GameObject& hit) const {
    if (KeyboardTarget::OwnsPointerTarget(hit)) return true;
    const GameObject* root = PointerRoot.get();
    return root && (&hit == root || hit.transform().IsChildOf(&root->transform()));
}

Rect BoardCursor::KeyboardRect() const {
    Vector2 c[4];
    transform().GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

Vector2 BoardCursor::CentreOf(const GameObject& item) {
    Vector2 c[4];
    item.transform().GetWorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
}

PointerEventData BoardCursor::PointerAt(GameObject& item, bool pressed) {
    PointerEventData e;
    e.position = e.pressPosition = CentreOf(item);
    e.pressed = pressed;
    e.eligibleForClick = pressed;
    e.pointerCurrentRaycast = item;
    e.pointerPress = item;
    e.pointerEnter = item;
    return e;
}

void BoardCursor::SortInReadingOrder(std::vector<GameObject*>& items) {
    auto height = [](const GameObject* g) {
        Vector2 c[4];
        g->transform().GetWorldCorners(c);
        return std::fabs(c[2].y - c[0].y);
    };
    std::stable_sort(items.begin(), items.end(),
                     [](const GameObject* a, const GameObject* b) { return CentreOf(*a).y > CentreOf(*b).y; });
    // Rows are runs of centres close in height, so the order within one is by x alone: a
    // comparison with a tolerance in it would not be a strict order to sort by.
    size_t start = 0;
    for (size_t i = 1; i <= items.size(); ++i) {
        const bool rowEnds =
            i == items.size() || CentreOf(*items[i - 1]).y - CentreOf(*items[i]).y >
                                     std::min(height(items[i - 1]), height(items[i])) / 4;
        if (!rowEnds) continue;
        std::stable_sort(items.begin() + std::ptrdiff_t(start), items.begin() + std::ptrdiff_t(i),
                         [](const GameObject* a, const GameObject* b) { return CentreOf(*a).x < CentreOf(*b).x; });
        start = i;
    }
}

GameObject* BoardCursor::Nearest(const std::vector<GameObject*>& items, Vector2 from, Vector2 dir,
                                 const GameObject* skip) {
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* item : items) {
        if (!item || item == skip) continue;
        const Vector2 d = CentreOf(*item) - from;
        const float along = Vector2::Dot(d, dir);
        // Items side by side (half a pixel either way) are not ahead of each other.
        if (along <= 0.5f) continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = item;
        }
    }
    return best;
}

GameObject* BoardCursor::Current() {
    if (!Items) return nullptr;
    const std::vector<GameObject*> items = Items();
    if (items.empty()) return nullptr;
    GameObject* current = m_current.get();
    if (current && std::find(items.begin(), items.end(), current) != items.end()) return current;
    // The item went (a card used up, a tile flown away) or the cursor has not started: the
    // nearest item where it was, else the first the player can start from.
    GameObject* next = nullptr;
    if (current) {
        const Vector2 at = CentreOf(*current);
        float best = std::numeric_limits<float>::max();
        for (GameObject* item : items) {
            if (Startable && !Startable(*item)) continue;
            if (float d = (CentreOf(*item) - at).sqrMagnitude(); d < best) {
                best = d;
                next = item;
            }
        }
    }
    if (!next)
        for (GameObject* item : items)
            if (!Startable || Startable(*item)) {
                next = item;
                break;
            }
    m_current = next ? next : items.front();
    return m_current.get();
}

bool BoardCursor::OnKey(KeyCode key) {
    if (!KeyboardActive()) return false;
    // A new key finishes the tap before it, so the board sees every press lifted in order.
    if (m_tapTarget) FinishTap();
    GameObject* current = Current();
    if (!current) return false;
    Vector2 dir;
    switch (key) {
    case KeyCode::Up: dir = {0, 1}; break;
    case KeyCode::Down: dir = {0, -1}; break;
    case KeyCode::Left: dir = {-1, 0}; break;
    case KeyCode::Right: dir = {1, 0}; break;
    case KeyCode::Return:
    case KeyCode::Space:
        if (Act) Act(*current);
        return true;
    case KeyCode::Backspace:
        if (LetGo) LetGo();
        return true;
    default: return false;
    }
    GameObject* next = Nearest(Items(), CentreOf(*current), dir, current);
    if (!next) return Busy && Busy();
    m_current = next;
    if (Moved) Moved(*current, *next);
    return true;
}

void BoardCursor::Tap(Component& target, std::function<void()> released) {
    if (m_tapTarget) FinishTap();
    GameObject& item = target.gameObject();
    PointerEventData down = PointerAt(item, true);
    target.OnPointerDown(down);
    m_tapTarget = target;
    m_tapItem = item;
    m_tapReleased = std::move(released);
    m_tapFrame = Time::frameCount;
}

void BoardCursor::FinishTap() {
    Component* target = m_tapTarget.get();
    GameObject* item = m_tapItem.get();
    m_tapTarget = nullptr;
    m_tapItem = nullptr;
    auto released = std::move(m_tapReleased);
    m_tapReleased = nullptr;
    if (target && item) {
        PointerEventData up = PointerAt(*item, false);
        target->OnPointerUp(up);
    }
    if (released) released();
}

bool BoardCursor::Shown() const { return m_frame && m_frame->activeSelf(); }

void BoardCursor::PlaceFrame(GameObject* item) {
    if (!m_frame) return;
    if (!item) {
        m_frame->SetActive(false);
        return;
    }
    Vector2 c[4];
    item->transform().GetWorldCorners(c);
    // The item may be turned (an arrow tile): the frame takes its upright bounds.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const Vector3 scale = transform().lossyScale();
    const float pad = 2 * (kMargin + kDarkBand + 2 * kLightBand);
    Transform& t = m_frame->transform();
    t.sizeDelta = {(x1 - x0) / (scale.x != 0 ? scale.x : 1) + pad, (y1 - y0) / (scale.y != 0 ? scale.y : 1) + pad};
    t.SetPosition({(x0 + x1) / 2, (y0 + y1) / 2, 0});
    // Drawn after everything else on the board.
    if (t.GetSiblingIndex() != transform().childCount() - 1) t.SetAsLastSibling();
    m_frame->SetActive(true);
}

void BoardCursor::Update() {
    // The board that comes into play takes the focus, so the player can play at once.
    const bool active = KeyboardActive();
    if (active && !m_wasActive) TakeFocus();
    m_wasActive = active;
}

void BoardCursor::LateUpdate() {
    // A tap lasts into the next frame, as a click does, so the press is held for a frame.
    if (m_tapTarget && Time::frameCount > m_tapFrame) FinishTap();
    if (!showsFocus() || !KeyboardActive()) {
        if (m_frame && m_frame->activeSelf()) m_frame->SetActive(false);
        return;
    }
    PlaceFrame(Current());
}

} // namespace game
