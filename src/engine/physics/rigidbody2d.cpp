#include "engine/physics/rigidbody2d.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"

namespace engine {

// The world is asked rather than the handle alone, so a handle whose body is gone counts as having
// none.
bool Rigidbody2D::HasBody() const { return Physics2D::world().IsValid(m_body); }

BodyHandle Rigidbody2D::handle() const { return HasBody() ? m_body : BodyHandle{}; }

void Rigidbody2D::OnEnable() {
    PhysicsWorld& w = Physics2D::world();
    const Vector3 p = transform().position();
    if (HasBody()) {
        w.SetTransform(m_body, {p.x, p.y}, transform().rotation());
        w.SetBodyEnabled(m_body, true);
    } else {
        m_def.type = m_type;
        m_def.position = {p.x, p.y};
        m_def.rotation = transform().rotation();
        m_def.linearDrag = linearDrag;
        m_def.angularDrag = angularDrag;
        m_def.fixedRotation = freezeRotation;
        m_def.bullet = bullet;
        m_body = w.CreateBody(m_def);
        Physics2D::Track(this);
    }
    m_writtenPosition = {p.x, p.y};
    m_writtenRotation = transform().rotation();
    m_syncedStamp = transform().ChangeStamp();
    m_awakeBeforeStep = true;
    // Colliders that became active before this body did are on bodies of their own; move them here.
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>())
        if (c->isActiveAndEnabled() && c->Attached() && c->m_body != m_body && c->FindRigidbody() == this) {
            c->Detach();
            c->Attach();
        }
}

void Rigidbody2D::OnDisable() {
    // The body is kept, and OnEnable picks it up again through its first branch.
    if (HasBody()) Physics2D::world().SetBodyEnabled(m_body, false);
}

void Rigidbody2D::OnDestroy() {
    if (HasBody()) Physics2D::world().DestroyBody(m_body);
    m_body = {};
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // m_type is what SyncAfterStep and OnEnable read, so it is set even without a body.
    m_type = type;
    m_def.type = type;
    if (HasBody()) Physics2D::world().SetType(m_body, type);
}

Vector2 Rigidbody2D::velocity() const { return HasBody() ? Physics2D::world().GetVelocity(m_body) : m_def.velocity; }

void Rigidbody2D::SetVelocity(Vector2 v) {
    m_def.velocity = v;
    if (HasBody()) Physics2D::world().SetVelocity(m_body, v);
}

float Rigidbody2D::angularVelocity() const {
    return HasBody() ? Physics2D::world().GetAngularVelocity(m_body) : m_def.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_def.angularVelocity = degreesPerSecond;
    if (HasBody()) Physics2D::world().SetAngularVelocity(m_body, degreesPerSecond);
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_def.gravityScale = scale;
    if (HasBody()) Physics2D::world().SetGravityScale(m_body, scale);
}

float Rigidbody2D::mass() const { return HasBody() ? Physics2D::world().GetMass(m_body) : 0.0f; }

Vector2 Rigidbody2D::position() const {
    if (HasBody()) return Physics2D::world().GetPosition(m_body);
    const Vector3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return HasBody() ? Physics2D::world().GetRotation(m_body) : transform().rotation();
}

void Rigidbody2D::MovePosition(Vector2 p) {
    if (HasBody()) Physics2D::world().MovePosition(m_body, p);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (HasBody()) Physics2D::world().MoveRotation(m_body, degrees);
}

void Rigidbody2D::AddForce(Vector2 force) {
    // Unlike a velocity, a force given without a body is not stored and has no effect.
    if (HasBody()) Physics2D::world().AddForce(m_body, force);
}

void Rigidbody2D::SyncBeforeStep(PhysicsWorld& w) {
    m_inStep = false;
    if (!isActiveAndEnabled() || !w.IsValid(m_body)) return;
    m_inStep = true;
    const uint64_t stamp = transform().ChangeStamp();
    if (stamp != m_syncedStamp) {
        // A transform moved by code since the last step teleports the body.
        const Vector3 p = transform().position();
        const float r = transform().rotation();
        if (p.x != m_writtenPosition.x || p.y != m_writtenPosition.y || r != m_writtenRotation) {
            w.SetTransform(m_body, {p.x, p.y}, r);
            m_writtenPosition = {p.x, p.y};
            m_writtenRotation = r;
        }
        m_syncedStamp = stamp;
    }
    m_awakeBeforeStep = w.IsAwake(m_body);
}

void Rigidbody2D::SyncAfterStep(PhysicsWorld& w) {
    // Only Box2D ran since SyncBeforeStep (contact events wait until after this), so no object
    // changed its activity and no body went away in between.
    if (!m_inStep || m_type == RigidbodyType2D::Static) return;
    m_inStep = false;
    // Box2D moves a body only while it is awake; asleep at both ends of the step, it stayed put.
    if (!m_awakeBeforeStep && !w.IsAwake(m_body)) return;
    WriteTransform(w);
}

void Rigidbody2D::WriteTransform(PhysicsWorld& w) {
    const Vector2 p = w.GetPosition(m_body);
    const float r = w.GetRotation(m_body);
    Transform& t = transform();
    m_stampBeforeWrite = t.ChangeStamp();
    t.SetPosition({p.x, p.y, t.positionZ()});
    const float parentRotation = t.parent() ? t.parent()->rotation() : 0.0f;
    t.SetLocalRotation(r - parentRotation);
    // Read back what the transform now holds, so rounding on the way does not look like a move.
    const Vector3 held = t.position();
    m_writtenPosition = {held.x, held.y};
    m_writtenRotation = t.rotation();
    m_syncedStamp = t.ChangeStamp();
}

} // namespace engine
