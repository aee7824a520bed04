/*
 * Keeps the parent and child links between game objects and works out where each one sits in its
 * parent and in the world. Positions and matrices are not cached: a query walks up the parent
 * chain and combines the local values each time. Objects flagged isRect get their local position
 * from the parent's rectangle, anchors, pivot and anchored offset instead of the stored x and y.
 * Re-parenting moves the owning pointer and the plain child link together, or hands the object to
 * or from the World's root list. Changes stamp the transform from one shared counter, which
 * ChangeStamp reads back.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= int(m_children.size())) return nullptr;
    return m_children[size_t(i)];
}

// Siblings may share a name: when the first "a" has no "b/c" below it, the search goes on to the
// next "a". Children whose object is destroyed are passed over.
Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : m_children) {
        if (c->m_owner->IsDestroyed() || c->m_owner->name != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

namespace {
// Marks the whole subtree, since descendants may have been attached before it came under a
// rectangle. SetParent does not clear the flag when the subtree leaves again.
void MarkRect(Transform& t) {
    t.isRect = true;
    for (Transform* c : t.children()) MarkRect(*c);
}
} // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    for (Transform* p = parent; p; p = p->m_parent)
        if (p == this) return; // a parent may not become its own descendant
    // Taken before any link changes, because position() walks the old parents.
    Vector3 world = position();
    // Holds the object while it is in neither owner's list; without it, erasing the old entry
    // could destroy the object being moved.
    std::shared_ptr<GameObject> self;
    if (m_parent) {
        auto& owned = m_parent->m_owner->m_ownedChildren;
        auto it = std::find_if(owned.begin(), owned.end(), [&](auto& o) { return o.get() == m_owner; });
        if (it != owned.end()) {
            self = *it;
            owned.erase(it);
        }
        std::erase(m_parent->m_children, this);
    } else {
        self = World::Get().DetachRoot(m_owner);
    }
    if (!self) return;
    bool wasActive = m_owner->activeInHierarchy();
    m_parent = parent;
    // A fresh stamp exceeds all earlier ones, so ChangeStamp rises even when the new parents were
    // last changed long ago.
    Touch();
    if (parent) {
        parent->m_owner->m_ownedChildren.push_back(std::move(self));
        parent->m_children.push_back(this);
        if (parent->isRect) MarkRect(*this);
    } else {
        World::Get().AddRoot(std::move(self));
    }
    // Must follow the new link and MarkRect: SetPosition converts through the new parent and
    // stores an anchored offset if this is now a rectangle. Rotation and scale stay local.
    if (worldPositionStays) SetPosition(world);
    bool nowActive = m_owner->activeInHierarchy();
    if (wasActive && !nowActive) World::Get().NotifyDeactivation(*m_owner);
    if (!wasActive && nowActive) World::Get().NotifyActivation(*m_owner);
}

int Transform::GetSiblingIndex() const {
    if (m_parent) {
        auto& v = m_parent->m_children;
        return int(std::find(v.begin(), v.end(), this) - v.begin());
    }
    auto& roots = World::Get().roots();
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == m_owner) return int(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (m_parent) {
        auto& v = m_parent->m_children;
        // Already there (a new child put where it was made, as each of a long list's buttons is):
        // nothing moves, and the search of every sibling is skipped.
        if (const int at = std::clamp(index, 0, int(v.size()) - 1); v[size_t(at)] == this) return;
        // The index counts places after removal: moving A to 2 in A B C D leaves B C D, then gives
        // B C A D. Only the child links are reordered, not the owning list.
        std::erase(v, this);
        index = std::clamp(index, 0, int(v.size()));
        v.insert(v.begin() + index, this);
        return;
    }
    auto self = World::Get().DetachRoot(m_owner);
    if (!self) return;
    World::Get().AddRoot(std::move(self));
    auto& roots = const_cast<std::vector<std::shared_ptr<GameObject>>&>(World::Get().roots());
    index = std::clamp(index, 0, int(roots.size()) - 1);
    // Relies on the object having just been added as the last root, and moves it to index while
    // the others shift back by one.
    std::rotate(roots.begin() + index, roots.end() - 1, roots.end());
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

Rect Transform::ParentRect() const {
    if (m_parent && m_parent->isRect) return m_parent->rect();
    return {};
}

// The pivot picks a point between the two anchors: in a parent spanning -100 to 100 with anchors 0
// and 1, a pivot of 0.25 gives -50.
Vector2 Transform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 amin{pr.x + pr.width * anchorMin.x, pr.y + pr.height * anchorMin.y};
    Vector2 amax{pr.x + pr.width * anchorMax.x, pr.y + pr.height * anchorMax.y};
    return {amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
}

// With a parent 200 wide, anchors 0.25 and 0.75 and sizeDelta 20, the span is 100 and the width
// 120; a pivot of 0.5 puts the left edge at -60. ParentRect calls back here, so this recurses up
// through the rectangles.
Rect Transform::rect() const {
    Rect pr = ParentRect();
    Vector2 span{pr.width * (anchorMax.x - anchorMin.x), pr.height * (anchorMax.y - anchorMin.y)};
    Vector2 size = span + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Transform::SetSize(Vector2 size) {
    Rect pr = ParentRect();
    Vector2 span{pr.width * (anchorMax.x - anchorMin.x), pr.height * (anchorMax.y - anchorMin.y)};
    sizeDelta = size - span;
}

// The offset depends on the pivot, so set the pivot first. Insets of 10 left and 30 right in a
// parent 200 wide give width 160 and, at pivot 0.5, an offset of -10.
void Transform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(bottom + top)};
    m_anchored = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
}

void Transform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = rect();
    Affine2 m = LocalToWorld();
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

Vector3 Transform::localPosition() const {
    if (!isRect) return m_localPosition;
    Vector2 p = AnchorReference() + m_anchored;
    return {p.x, p.y, m_localPosition.z};
}

void Transform::SetLocalPosition(Vector3 p) {
    if (isRect) {
        // The inverse of localPosition(), so the same value reads back while the layout is
        // unchanged.
        m_anchored = Vector2{p.x, p.y} - AnchorReference();
        m_localPosition.z = p.z;
    } else {
        m_localPosition = p;
    }
    Touch();
}

uint64_t Transform::ChangeStamp() const {
    uint64_t stamp = 0;
    for (const Transform* t = this; t; t = t->m_parent) {
        // Anchors, pivot and size are public fields that can change without Touch, so a rectangle
        // anywhere in the chain has to count as changed.
        if (t->isRect) return ++s_lastStamp;
        stamp = std::max(stamp, t->m_stamp);
    }
    return stamp;
}

Affine2 Transform::LocalMatrix() const {
    Vector3 lp = localPosition();
    return Affine2::TRS({lp.x, lp.y}, m_localRotation, {m_localScale.x, m_localScale.y});
}

Affine2 Transform::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    // Each parent's matrix goes on the left, so a point passes through the innermost transform
    // first.
    for (const Transform* p = m_parent; p; p = p->m_parent) m = p->LocalMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    Affine2 m = LocalToWorld();
    return {m.tx, m.ty, positionZ()};
}

float Transform::positionZ() const {
    float z = 0;
    // A rect transform keeps its z in the same place, so no anchor needs working out.
    for (const Transform* t = this; t; t = t->m_parent) z += t->m_localPosition.z;
    return z;
}

void Transform::SetPosition(Vector3 p) {
    Vector2 local{p.x, p.y};
    float z = p.z;
    if (m_parent) {
        local = m_parent->LocalToWorld().Inverse().Apply(local);
        z -= m_parent->positionZ();
    }
    SetLocalPosition({local.x, local.y, z});
}

// A plain sum of degrees, not wrapped: 270 under 180 gives 450.
float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->m_parent) r += t->m_localRotation;
    return r;
}

// Multiplies axis by axis and ignores rotation, so it can differ from the true stretch when a
// turned child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = m_localScale;
    for (const Transform* p = m_parent; p; p = p->m_parent) {
        s.x *= p->m_localScale.x;
        s.y *= p->m_localScale.y;
        s.z *= p->m_localScale.z;
    }
    return s;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector2 w = LocalToWorld().Apply({p.x, p.y});
    return {w.x, w.y, p.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector2 l = LocalToWorld().Inverse().Apply({p.x, p.y});
    return {l.x, l.y, p.z};
}

} // namespace engine
