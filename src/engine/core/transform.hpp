#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

/// Position, rotation, scale and parent of a game object. Objects under a canvas also carry a
/// rectangle (anchors, pivot, size, anchored position in layout units), laid out the way a phone
/// UI toolkit does: size = anchor span + sizeDelta; the pivot sits at the anchors' reference point
/// plus anchoredPosition. y points up everywhere.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}

    GameObject& gameObject() const { return *m_owner; }
    Transform* parent() const { return m_parent; }
    /// Re-parents; with worldPositionStays the world position is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = false);
    int childCount() const { return int(m_children.size()); }
    Transform* GetChild(int i) const;
    /// Child by name, or a path "a/b/c" below this one; includes inactive children.
    Transform* Find(std::string_view path) const;
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* other) const;
    Transform* root();

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    /// The world z alone: the sum of the local z's, without the matrices `position` works out.
    float positionZ() const;
    void SetPosition(Vector3 p);
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) {
        m_localScale = s;
        Touch();
    }
    /// Rotation about the screen's z axis, degrees, counter-clockwise.
    float localRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees) {
        m_localRotation = degrees;
        Touch();
    }
    float rotation() const;
    Vector3 lossyScale() const;

    /// A number that changes whenever this transform or one above it is moved, turned, scaled or
    /// re-parented, and never comes back, so a reader can tell cheaply that nothing its world
    /// place depends on has changed. Under a canvas (layout fields are written directly) it is a
    /// new number at every call.
    uint64_t ChangeStamp() const;

    Affine2 LocalMatrix() const;
    /// Local space of this object to world (or canvas) space.
    Affine2 LocalToWorld() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;

    // Rectangle layout (meaningful under a canvas).
    bool isRect = false;
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition() const { return m_anchored; }
    void SetAnchoredPosition(Vector2 p) {
        m_anchored = p;
        Touch();
    }
    /// Rectangle in this object's local space (origin at the pivot).
    Rect rect() const;
    /// Rectangle of the parent in the parent's local space (a non-rect parent counts as size 0).
    Rect ParentRect() const;
    /// The four corners in world/canvas space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector2 out[4]) const;
    /// Sets the size so the rectangle spans `size` whatever the anchors.
    void SetSize(Vector2 size);
    /// Stretches to fill the parent with the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

private:
    friend class GameObject;
    friend class World;
    Vector2 AnchorReference() const;
    void Touch() { m_stamp = ++s_lastStamp; }
    static inline uint64_t s_lastStamp = 0;

    GameObject* m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition{};
    Vector2 m_anchored{};
    Vector3 m_localScale{1, 1, 1};
    float m_localRotation = 0;
    uint64_t m_stamp = ++s_lastStamp;
};

} // namespace engine
