#include "engine/physics/collider2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {
namespace {
// A collider's place in its body is worked out from the body's turned transform, so it comes
// out a few float roundings different each step although nothing moved. Taking that for a new
// shape rebuilt every turning ball's fixture each step, which kept it and its neighbours awake
// and made their contacts anew; differences this far below anything visible are no change.
bool Same(const Affine2& x, const Affine2& y) {
    constexpr float kTolerance = 1e-5f;
    const auto near = [](float p, float q) {
        return std::fabs(p - q) <= kTolerance * std::max({1.0f, std::fabs(p), std::fabs(q)});
    };
    return near(x.a, y.a) && near(x.b, y.b) && near(x.c, y.c) && near(x.d, y.d) && near(x.tx, y.tx) &&
           near(x.ty, y.ty);
}
} // namespace

// Walks from this object up to the root. A disabled Rigidbody2D is passed over, so an active one
// further up can still be chosen.
Rigidbody2D* Collider2D::FindRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

bool Collider2D::Attached() const {
    return Physics2D::world().IsValid(m_shape);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return Attached() && !m_ownsBody ? m_rigidbody.get() : nullptr; }

ColliderHandle Collider2D::handle() const { return Attached() ? m_shape : ColliderHandle{}; }

ColliderDef Collider2D::Def() const {
    ColliderDef d;
    d.isTrigger = isTrigger;
    d.density = density;
    d.friction = friction;
    d.bounciness = bounciness;
    d.userData = m_id;
    return d;
}

// The body's frame has position and rotation but unit scale, so the object's scale stays in the
// result for the shape to apply. With no rotation, an object at x = 3 scaled by 2 and a body at x
// = 1 take local x = 1 to world 5, then to 4.
Affine2 Collider2D::ToBody() const {
    const Affine2 local = transform().LocalToWorld();
    const Transform& frame = (!m_ownsBody && m_rigidbody) ? m_rigidbody->transform() : transform();
    const Vector3 p = frame.position();
    return Affine2::TRS({p.x, p.y}, frame.rotation(), {1, 1}).Inverse() * local;
}

void Collider2D::Attach() {
    PhysicsWorld& w = Physics2D::world();
    const uint32_t serial = Physics2D::worldSerial();
    if (m_id == 0) m_id = Physics2D::Register(this);
    if (m_trackedSerial != serial) {
        Physics2D::Track(this);
        m_trackedSerial = serial;
    }
    Rigidbody2D* rb = FindRigidbody();
    if (rb && rb->HasBody()) {
        m_body = rb->m_body;
        m_ownsBody = false;
        m_rigidbody = rb;
    } else {
        BodyDef bd;
        bd.type = RigidbodyType2D::Static;
        m_ownPosition = transform().position();
        m_ownRotation = transform().rotation();
        bd.position = {m_ownPosition.x, m_ownPosition.y};
        bd.rotation = m_ownRotation;
        bd.userData = m_id;
        m_body = w.CreateBody(bd);
        m_ownsBody = true;
        m_rigidbody = nullptr;
    }
    m_toBody = ToBody();
    m_syncedStamp = transform().ChangeStamp();
    m_offset = offset;
    m_trigger = isTrigger;
    m_density = density;
    m_friction = friction;
    m_bounciness = bounciness;
    m_shape = CreateShape(w, m_body, m_toBody, Def());
    m_shapeDirty = false;
}

void Collider2D::Detach() {
    // Either may be gone already: with the Rigidbody2D that owned the body, or with the world.
    PhysicsWorld& w = Physics2D::world();
    if (w.IsValid(m_shape)) w.RemoveCollider(m_shape);
    // A shared body belongs to its Rigidbody2D and must survive; only one created in Attach is
    // destroyed here.
    if (m_ownsBody && w.IsValid(m_body)) w.DestroyBody(m_body);
    m_shape = {};
    m_body = {};
    m_ownsBody = false;
    m_rigidbody = nullptr;
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() { Detach(); }

void Collider2D::OnDestroy() {
    Detach();
    // Contact events still carrying this id now find no collider and are dropped.
    Physics2D::Forget(m_id);
}

void Collider2D::SyncBeforeStep(PhysicsWorld& w) {
    if (!isActiveAndEnabled()) return;
    if (!w.IsValid(m_shape)) {
        // The body went away under it (its Rigidbody2D was destroyed, or the world replaced).
        Detach();
        Attach();
        return;
    }
    const uint64_t stamp = transform().ChangeStamp();
    bool moved = stamp != m_syncedStamp;
    // On the body's own object, a move that was only the body writing back where the step took
    // it leaves the collider's place in the body as it was.
    if (moved && !m_ownsBody) {
        const Rigidbody2D* rb = m_rigidbody.get();
        if (rb && &rb->transform() == &transform() && m_syncedStamp == rb->m_stampBeforeWrite &&
            stamp == rb->m_syncedStamp)
            moved = false;
    }
    m_syncedStamp = stamp;
    if (m_ownsBody && moved) {
        const Vector3 p = transform().position();
        const float r = transform().rotation();
        if (p.x != m_ownPosition.x || p.y != m_ownPosition.y || r != m_ownRotation) {
            w.SetTransform(m_body, {p.x, p.y}, r);
            m_ownPosition = p;
            m_ownRotation = r;
        }
    }
    if (isTrigger != m_trigger) {
        w.SetTrigger(m_shape, isTrigger);
        m_trigger = isTrigger;
    }
    if (density != m_density || friction != m_friction || bounciness != m_bounciness) {
        w.SetMaterial(m_shape, density, friction, bounciness);
        m_density = density;
        m_friction = friction;
        m_bounciness = bounciness;
    }
    const Affine2 toBody = moved ? ToBody() : m_toBody;
    if (m_shapeDirty || !Same(toBody, m_toBody) || offset != m_offset || ShapeChanged()) {
        m_toBody = toBody;
        m_offset = offset;
        m_shapeDirty = false;
        UpdateShape(w, m_shape, toBody);
    }
}

} // namespace engine
