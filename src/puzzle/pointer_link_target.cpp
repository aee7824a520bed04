#include "puzzle/pointer_link_target.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/event_system.hpp"

namespace game {
using namespace engine;

bool PointerLinkTarget::IsWellInside(const GameObject& button, Vector2 p, float radiusShare) {
    Vector2 c[4];
    button.transform().GetWorldCorners(c);
    const Vector2 centre = (c[0] + c[2]) * 0.5f;
    const float radius = std::min(std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y)) / 2 * radiusShare;
    return (p - centre).sqrMagnitude() <= radius * radius;
}

bool PointerLinkTarget::Entered(const GameObject& button, const PointerEventData& e, float radiusShare) {
    m_over = true;
    // The enter that comes with a press (no press taken yet) belongs to the press, which takes the
    // whole tile; only a pointer that was already down when it came here is dragging.
    return e.pressed && e.pointerPress && IsWellInside(button, e.position, radiusShare);
}

bool PointerLinkTarget::ReachedThisFrame(const GameObject& button, float radiusShare) {
    if (!m_over) return false;
    const PointerEventData& p = EventSystem::pointer();
    if (p.pointerEnter.get() != &button) {
        m_over = false;
        return false;
    }
    return p.pressed && IsWellInside(button, p.position, radiusShare);
}

} // namespace game
