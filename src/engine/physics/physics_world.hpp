#pragma once
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/physics_types.hpp"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;
struct b2FixtureDef;

namespace engine {

/// One scene's 2D physics: a Box2D world, its bodies and colliders reached through checked
/// handles, stepped at a fixed step. Contacts are collected during a step and handed out by
/// DeliverEvents after it, never from inside Box2D, so a handler may create, change or destroy
/// anything. Units: world units (metres to Box2D), seconds, degrees.
class PhysicsWorld {
public:
    /// The step Step() takes when given none, seconds.
    static constexpr float kFixedStep = 0.02f;

    explicit PhysicsWorld(Vector2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    int velocityIterations = 8;
    int positionIterations = 3;

    /// Advances the simulation by `seconds`. Pending collider changes are applied first; contact
    /// changes are queued for DeliverEvents. Refused while events are being delivered.
    void Step(float seconds = kFixedStep);
    /// Hands every queued event to `handler`, in the order they happened. Events the handler
    /// causes (an Exit when it destroys a body) are handed out in the same call.
    void DeliverEvents(const std::function<void(const ContactEvent&)>& handler);
    size_t pendingEventCount() const { return m_events.size(); }

    // Bodies. Calls with a stale handle do nothing and return a neutral value.
    BodyHandle CreateBody(const BodyDef& def);
    /// Destroys the body and its colliders; touching pairs get their Exit events.
    void DestroyBody(BodyHandle body);
    /// Whether the handle names a live body of this world (asking is never an error).
    bool IsValid(BodyHandle body) const { return FindBody(body) != nullptr; }
    int bodyCount() const { return m_liveBodies; }
    uint64_t GetUserData(BodyHandle body) const;

    RigidbodyType2D GetType(BodyHandle body) const;
    void SetType(BodyHandle body, RigidbodyType2D type);
    Vector2 GetPosition(BodyHandle body) const;
    /// Degrees, counter-clockwise.
    float GetRotation(BodyHandle body) const;
    /// Moves the body at once (a teleport); non-finite values are refused.
    void SetTransform(BodyHandle body, Vector2 position, float degrees);
    /// Moves a body to the target during the next step, by giving it the velocity that gets it
    /// there, which is taken away again after that step.
    void MovePosition(BodyHandle body, Vector2 position);
    void MoveRotation(BodyHandle body, float degrees);
    Vector2 GetVelocity(BodyHandle body) const;
    void SetVelocity(BodyHandle body, Vector2 velocity);
    /// Degrees per second.
    float GetAngularVelocity(BodyHandle body) const;
    void SetAngularVelocity(BodyHandle body, float degreesPerSecond);
    void SetGravityScale(BodyHandle body, float scale);
    void AddForce(BodyHandle body, Vector2 force);
    void AddImpulse(BodyHandle body, Vector2 impulse);
    /// Kilograms, from the colliders' densities and areas (1 for a dynamic body without any).
    float GetMass(BodyHandle body) const;
    bool IsAwake(BodyHandle body) const;
    /// A switched-off body takes no part in the simulation; its touching pairs get Exit events.
    void SetBodyEnabled(BodyHandle body, bool enabled);
    bool IsBodyEnabled(BodyHandle body) const;

    // Colliders. Shapes are in the body's frame, world units.
    ColliderHandle AddCircle(BodyHandle body, float radius, const ColliderDef& def = {});
    /// A box of full `size`, turned by `degrees` about its centre (def.offset).
    ColliderHandle AddBox(BodyHandle body, Vector2 size, float degrees, const ColliderDef& def = {});
    /// A polygon collider without paths; give it paths with SetPaths/SetPath.
    ColliderHandle AddPolygon(BodyHandle body, const ColliderDef& def = {});
    void RemoveCollider(ColliderHandle collider);
    bool IsValid(ColliderHandle collider) const { return FindCollider(collider) != nullptr; }
    /// Different for every world made in this process; handles carry it.
    uint32_t serial() const { return m_serial; }
    BodyHandle GetBody(ColliderHandle collider) const;
    uint64_t GetUserData(ColliderHandle collider) const;

    void SetColliderEnabled(ColliderHandle collider, bool enabled);
    bool IsColliderEnabled(ColliderHandle collider) const;
    void SetTrigger(ColliderHandle collider, bool isTrigger);
    bool IsTrigger(ColliderHandle collider) const;
    void SetMaterial(ColliderHandle collider, float density, float friction, float bounciness);
    /// Changes a circle's radius and centre (a rescaled object).
    void SetCircle(ColliderHandle collider, float radius, Vector2 offset);
    /// Changes a box's size, centre and turn.
    void SetBox(ColliderHandle collider, Vector2 size, Vector2 offset, float degrees);

    /// Polygon paths: each path is one closed loop without a repeated closing point; a repeat
    /// given anyway is dropped. A path's filled side is found from how the paths nest (even-odd),
    /// so paths may wind either way. Changes take effect at the next step; pairs that still touch
    /// the new shape get no Exit and Enter.
    int GetPathCount(ColliderHandle collider) const;
    std::span<const Vector2> GetPath(ColliderHandle collider, int index) const;
    /// Adds empty paths or drops the last ones.
    void SetPathCount(ColliderHandle collider, int count);
    void SetPath(ColliderHandle collider, int index, std::span<const Vector2> points);
    /// Replaces every path: path i is points[offsets[i], offsets[i + 1]).
    void SetPaths(ColliderHandle collider, std::span<const Vector2> points, std::span<const int> offsets);
    /// Number of Box2D shapes the collider has in the world now (pending changes applied first).
    int ShapeCount(ColliderHandle collider);

    /// The Box2D world underneath, for benchmarks and diagnostics that compare it with plain
    /// Box2D; game code goes through the handles above.
    b2World& box2d() { return *m_world; }

private:
    enum class ShapeKind { Circle, Box, Polygon };
    struct BodySlot {
        b2Body* body = nullptr;
        uint32_t generation = 1;
        uint64_t userData = 0;
        std::vector<uint32_t> colliders;
        bool hasMoveTarget = false, hasRotateTarget = false;
        Vector2 moveTarget{};
        float rotateTarget = 0;
    };
    // One Box2D chain of a polygon collider: a whole loop, or a stretch of one between two
    // anchor points with the neighbouring points as ghosts (first and last entries).
    struct ChainPiece {
        std::vector<Vector2> points;
        bool loop = true;
        bool operator==(const ChainPiece&) const = default;
    };
    struct ColliderSlot {
        uint32_t generation = 1;
        bool live = false;
        uint32_t body = 0;
        ShapeKind kind = ShapeKind::Circle;
        ColliderDef def;
        float radius = 0;
        Vector2 size{};
        float degrees = 0;
        std::vector<Vector2> points;
        std::vector<int> offsets{0};
        std::vector<b2Fixture*> fixtures;
        std::vector<ChainPiece> pieces; // polygons: the piece each fixture was made from
        bool enabled = true;
        bool dirty = false;
        bool materialChanged = false;
    };
    struct PairState {
        uint32_t first = 0, second = 0; // collider slots in the order of the Enter event
        int touching = 0;
        bool trigger = false;
        bool exitPending = false;
    };
    class Listener;
    friend class Listener;

    // Find* answer quietly; Live* are for using the handle, where a stale one is a programmer
    // error (asserted) and the call is refused. A null handle is neither.
    BodySlot* FindBody(BodyHandle h);
    const BodySlot* FindBody(BodyHandle h) const;
    ColliderSlot* FindCollider(ColliderHandle h);
    const ColliderSlot* FindCollider(ColliderHandle h) const;
    BodySlot* LiveBody(BodyHandle h);
    const BodySlot* LiveBody(BodyHandle h) const;
    ColliderSlot* LiveCollider(ColliderHandle h);
    const ColliderSlot* LiveCollider(ColliderHandle h) const;
    BodyHandle BodyHandleOf(uint32_t slot) const { return {slot, m_bodies[slot].generation, m_serial}; }
    ColliderHandle ColliderHandleOf(uint32_t slot) const { return {slot, m_colliders[slot].generation, m_serial}; }
    ColliderHandle NewCollider(BodyHandle body, ShapeKind kind, const ColliderDef& def);
    bool Unlocked(const char* what) const;

    void BuildFixtures(uint32_t slot);
    b2FixtureDef FixtureDefOf(uint32_t slot) const;
    // A polygon's paths cleaned into loops, each wound with its filled side on the left, and cut
    // into chain pieces.
    static std::vector<ChainPiece> PiecesOf(const ColliderSlot& c);
    void AddPieceFixture(uint32_t slot, ChainPiece piece);
    void ReplacePieces(uint32_t slot);
    void DestroyFixtures(uint32_t slot, bool replacing);
    void MarkDirty(uint32_t slot);
    void ApplyPendingChanges();
    void EndPairsOf(uint32_t colliderSlot);

    static uint64_t PairKey(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
    }
    void OnBeginContact(b2Contact* contact);
    void OnEndContact(b2Contact* contact);
    void QueueEvent(ContactEvent::Kind kind, uint32_t first, uint32_t second, b2Contact* contact);

    std::unique_ptr<b2World> m_world;
    std::unique_ptr<Listener> m_listener;
    std::vector<BodySlot> m_bodies;
    std::vector<uint32_t> m_freeBodies;
    std::vector<ColliderSlot> m_colliders;
    std::vector<uint32_t> m_freeColliders;
    std::vector<uint32_t> m_dirty;
    std::unordered_map<uint64_t, PairState> m_pairs;
    std::vector<uint64_t> m_pendingExits;
    std::vector<ContactEvent> m_events;
    int m_liveBodies = 0;
    uint32_t m_serial;
    bool m_replacing = false;
    bool m_stepping = false;
    bool m_delivering = false;
};

} // namespace engine
