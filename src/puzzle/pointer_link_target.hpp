#pragma once
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace game {

/// Where a dragging pointer reaches an emoji button, shared by the boards that link by dragging.
/// A press takes the whole tile, but a drag reaches a button only within a round area at its
/// centre, so a straight drag across the board passes its neighbours by. A pointer that enters
/// near an edge reaches the button once it gets well inside (checked each frame while it is over
/// the button). Only a pressed pointer reaches anything: a mouse hovers, a finger does not.
class PointerLinkTarget {
public:
    /// Whether `canvasPoint` lies within `radiusShare` of the button's half size (its smaller
    /// side) from its centre.
    static bool IsWellInside(const engine::GameObject& button, engine::Vector2 canvasPoint, float radiusShare);

    /// The pointer came onto `button`: whether this event already reaches it.
    bool Entered(const engine::GameObject& button, const engine::PointerEventData& e, float radiusShare);
    void Exited() { m_over = false; }
    /// Once a frame: whether a pressed pointer over `button` is well inside it now.
    bool ReachedThisFrame(const engine::GameObject& button, float radiusShare);

    /// The button of type T under a pointer being released, when it is not `self`: a drag let go
    /// anywhere on a tile reaches that tile, even outside the round area.
    template <class T> static T* ReleasedOver(const engine::PointerEventData& e, const engine::GameObject& self) {
        engine::GameObject* under = e.pointerCurrentRaycast.get();
        T* over = under && under->activeInHierarchy() ? under->GetComponentInParent<T>() : nullptr;
        return over && &over->gameObject() != &self ? over : nullptr;
    }

private:
    bool m_over = false;
};

} // namespace game
