// The collider side of the physics world: shapes, and polygon paths turned into chain pieces
// whose anchors keep a carve's rebuild to the pieces it changed.
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/assert.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_world_shapes.hpp"

namespace engine {
using namespace physics_shapes;
namespace {

// How far a point may lie off the line through its neighbours and still be left out, world units.
constexpr float kStraightTolerance = 0.2f * b2_linearSlop;

// Whether b lies within kStraightTolerance of the line from a to c, between them.
bool OnTheWay(b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    const b2Vec2 d = c - a;
    const float length = d.Length();
    if (length <= kMinEdge) return false;
    const float along = b2Dot(b - a, d) / length;
    return std::fabs(b2Cross(d, b - a)) / length <= kStraightTolerance && along > 0 && along < length;
}

// One cleaned loop: no point repeated or closer than kMinEdge to the previous, none on a straight
// stretch between its neighbours, the closing repeat dropped. Returns false when fewer than three
// points remain or a point is not finite.
//
// The straight stretches matter for more than the count of edges. An outline traced from a grid
// runs through a point on every grid line it crosses; where it passes close to a node two of
// them nearly meet, leaving an edge a few millimetres long between two long ones in line with
// it. Box2D's chain edges collide on one side only, and a ball meeting such a junction hands its
// contact to the neighbouring edge: a fast ball whose swept collision is judged at that junction
// can be handed on by each edge in turn, and all of them then give up on it for the rest of the
// step, so it passes into the ground.
bool CleanLoop(std::span<const Vector2> in, std::vector<b2Vec2>& out) {
    out.clear();
    for (Vector2 p : in) {
        if (!Finite(p)) return false;
        const b2Vec2 v = ToB2(p);
        if (out.empty() || b2DistanceSquared(out.back(), v) > kMinEdge * kMinEdge) out.push_back(v);
    }
    while (out.size() > 1 && b2DistanceSquared(out.back(), out.front()) <= kMinEdge * kMinEdge) out.pop_back();
    // Each point is weighed against the last one kept and the next one, so a run of points on a
    // line goes down to its two ends; the loop's start is weighed last, against both of its ends.
    size_t kept = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const b2Vec2 next = out[i + 1 < out.size() ? i + 1 : 0];
        if (kept > 0 && i + 1 < out.size() && OnTheWay(out[kept - 1], out[i], next)) continue;
        out[kept++] = out[i];
    }
    out.resize(kept);
    while (out.size() > 3 && OnTheWay(out.back(), out.front(), out[1])) out.erase(out.begin());
    while (out.size() > 3 && OnTheWay(out[out.size() - 2], out.back(), out.front())) out.pop_back();
    return out.size() >= 3;
}

// Shoelace sum over the edges from p[j] to p[i], positive when the loop runs counter-clockwise
// with y up. The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1. Products are taken
// in double because nearly equal terms cancel far from the origin.
double SignedArea(const std::vector<b2Vec2>& p) {
    double a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += double(p[j].x) * p[i].y - double(p[i].x) * p[j].y;
    return a / 2;
}

// Roughly one point in 16 along an outline, picked by its exact position.
bool IsAnchor(b2Vec2 p) {
    // The hash works on the raw float bits, so a point gets the same answer in every rebuild as
    // long as its coordinates are bit for bit the same.
    uint32_t x, y;
    std::memcpy(&x, &p.x, 4);
    std::memcpy(&y, &p.y, 4);
    uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    // The shifts above fold high bits into the low four tested here; one of their sixteen values
    // counts as an anchor.
    return (h & 15u) == 0;
}

// Even-odd test: each edge crossed by a ray from q towards +x flips the result. An edge counts
// only when its ends lie on different sides of q.y, which skips horizontal edges and so keeps the
// divisor from being zero.
bool Contains(const std::vector<b2Vec2>& poly, b2Vec2 q) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const b2Vec2 a = poly[i], b = poly[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

} // namespace

int PhysicsWorld::GetPathCount(ColliderHandle collider) const {
    const ColliderSlot* c = LiveCollider(collider);
    // Offsets hold one entry more than there are paths, since path i runs from offsets[i] up to
    // offsets[i + 1].
    return c && c->kind == ShapeKind::Polygon ? int(c->offsets.size()) - 1 : 0;
}

std::span<const Vector2> PhysicsWorld::GetPath(ColliderHandle collider, int index) const {
    const ColliderSlot* c = LiveCollider(collider);
    if (!c || index < 0 || index + 1 >= int(c->offsets.size())) return {};
    const size_t b = size_t(c->offsets[size_t(index)]), e = size_t(c->offsets[size_t(index) + 1]);
    // The span looks into the collider's own storage, so a later change to its paths can
    // invalidate it.
    return std::span<const Vector2>(c->points).subspan(b, e - b);
}

void PhysicsWorld::SetPathCount(ColliderHandle collider, int count) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || c->kind != ShapeKind::Polygon) return;
    count = std::max(count, 0);
    const int have = int(c->offsets.size()) - 1;
    if (count == have) return;
    if (count < have) {
        // Offsets are cut first because the last one left tells how many points remain: {0, 4, 7}
        // cut to one path becomes {0, 4}, and four points stay.
        c->offsets.resize(size_t(count) + 1);
        c->points.resize(size_t(c->offsets.back()));
    } else {
        // New entries repeat the last offset, so the added paths are empty.
        c->offsets.resize(size_t(count) + 1, c->offsets.back());
    }
    MarkDirty(collider.index);
}

void PhysicsWorld::SetPath(ColliderHandle collider, int index, std::span<const Vector2> points) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || c->kind != ShapeKind::Polygon || index < 0) return;
    // Writing past the end creates the missing paths, with those in between left empty. The bounds
    // below are read afterwards because this call extends the offsets.
    if (index + 1 >= int(c->offsets.size())) SetPathCount(collider, index + 1);
    const size_t b = size_t(c->offsets[size_t(index)]), e = size_t(c->offsets[size_t(index) + 1]);
    const ptrdiff_t grow = ptrdiff_t(points.size()) - ptrdiff_t(e - b);
    c->points.erase(c->points.begin() + ptrdiff_t(b), c->points.begin() + ptrdiff_t(e));
    c->points.insert(c->points.begin() + ptrdiff_t(b), points.begin(), points.end());
    // Later paths moved with the insertion, so their bounds shift too. Giving path 0 six points
    // where {0, 4, 7} had four makes grow 2 and the offsets {0, 6, 9}.
    for (size_t i = size_t(index) + 1; i < c->offsets.size(); ++i) c->offsets[i] += int(grow);
    MarkDirty(collider.index);
}

void PhysicsWorld::SetPaths(ColliderHandle collider, std::span<const Vector2> points, std::span<const int> offsets) {
    ColliderSlot* c = LiveCollider(collider);
    if (!c || c->kind != ShapeKind::Polygon) return;
    c->points.clear();
    c->offsets.assign(1, 0);
    // Offsets that run backwards or past the points are a caller's mistake; keep what is sound.
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        const int b = offsets[i], e = offsets[i + 1];
        if (b < 0 || e < b || size_t(e) > points.size()) {
            Log::Error("physics: SetPaths got offsets that do not fit the points; later paths dropped");
            break;
        }
        c->points.insert(c->points.end(), points.begin() + b, points.begin() + e);
        // Offsets are rebuilt from what was stored rather than copied, so they start at 0 even
        // when the input does not: {2, 5} is kept as {0, 3}.
        c->offsets.push_back(int(c->points.size()));
    }
    MarkDirty(collider.index);
}

int PhysicsWorld::ShapeCount(ColliderHandle collider) {
    // Box2D forbids creating or destroying fixtures while the world is locked in a step; a call
    // made then counts the fixtures as they stand, without the waiting changes.
    if (!m_world->IsLocked()) ApplyPendingChanges();
    const ColliderSlot* c = LiveCollider(collider);
    return c ? int(c->fixtures.size()) : 0;
}

void PhysicsWorld::MarkDirty(uint32_t slot) {
    ColliderSlot& c = m_colliders[slot];
    // The flag keeps a slot from being queued again while it is still set, so several path edits
    // in a row cost one entry.
    if (c.dirty) return;
    c.dirty = true;
    m_dirty.push_back(slot);
}

void PhysicsWorld::DestroyFixtures(uint32_t slot, bool replacing) {
    ColliderSlot& c = m_colliders[slot];
    b2Body* body = m_bodies[c.body].body;
    if (body) {
        // Waking has to come first, because destroying the fixtures also removes the contacts that
        // WakeTouching walks.
        if (!c.fixtures.empty()) WakeTouching(body);
        // The flag is raised only around the destruction, which is when Box2D reports the contacts
        // that end.
        m_replacing = replacing;
        for (b2Fixture* f : c.fixtures) body->DestroyFixture(f);
        m_replacing = false;
    }
    ColliderSlot& after = m_colliders[slot];
    after.fixtures.clear();
    after.pieces.clear();
}

b2FixtureDef PhysicsWorld::FixtureDefOf(uint32_t slot) const {
    const ColliderSlot& c = m_colliders[slot];
    b2FixtureDef fd;
    fd.density = std::max(c.def.density, 0.0f);
    fd.friction = std::max(c.def.friction, 0.0f);
    fd.restitution = std::max(c.def.bounciness, 0.0f);
    fd.isSensor = c.def.isTrigger;
    // Shifted by one so that slot 0 does not look like the zero of a fixture without user data.
    fd.userData.pointer = uintptr_t(slot) + 1;
    return fd;
}

// Works in three passes: clean the paths, orient the loops, then cut them into pieces. It changes
// nothing in the slot, so ReplacePieces can compare the result with what is already built.
std::vector<PhysicsWorld::ChainPiece> PhysicsWorld::PiecesOf(const ColliderSlot& c) {
    const int pathCount = int(c.offsets.size()) - 1;
    std::vector<std::vector<b2Vec2>> loops;
    loops.reserve(size_t(pathCount));
    std::vector<b2Vec2> loop;
    for (int i = 0; i < pathCount; ++i) {
        const size_t b = size_t(c.offsets[size_t(i)]), e = size_t(c.offsets[size_t(i) + 1]);
        const std::span<const Vector2> points = std::span<const Vector2>(c.points).subspan(b, e - b);
        if (CleanLoop(points, loop)) {
            for (b2Vec2& v : loop) v += ToB2(c.def.offset);
            loops.push_back(loop);
        } else if (!points.empty()) {
            Log::Warning("physics: a collider path with fewer than three usable points was left out");
        }
    }
    // Chain edges collide only on their right-hand side, so each loop must run with the filled
    // area on its left: counter-clockwise around solid ground, clockwise around a hole. Whether a
    // loop bounds a hole follows from how many other loops enclose it.
    for (size_t i = 0; i < loops.size(); ++i) {
        // Even depth is solid and odd is a hole: ground has depth 0, a hole in it 1, an island in
        // that hole 2. Testing a single point of the loop is enough as long as loops do not cross.
        int depth = 0;
        for (size_t j = 0; j < loops.size(); ++j)
            if (j != i && Contains(loops[j], loops[i][0])) ++depth;
        const bool wantCounterClockwise = depth % 2 == 0;
        if ((SignedArea(loops[i]) > 0) != wantCounterClockwise) std::reverse(loops[i].begin(), loops[i].end());
    }
    // A carve changes a short stretch of an outline. Loops are cut at anchor points chosen by
    // their position alone, so the pieces away from the change come out the same as before and
    // keep their chains; only the changed ones are rebuilt.
    std::vector<ChainPiece> pieces;
    std::vector<size_t> anchors;
    for (const auto& l : loops) {
        anchors.clear();
        for (size_t i = 0; i < l.size(); ++i)
            if (IsAnchor(l[i])) anchors.push_back(i);
        // With a single anchor, from and to would be the same point and the walk below would stop
        // after one vertex, so such a loop stays whole.
        if (anchors.size() < 2) {
            ChainPiece whole;
            for (const b2Vec2& v : l) whole.points.push_back(FromB2(v));
            pieces.push_back(std::move(whole));
            continue;
        }
        const size_t n = l.size();
        // Neighbouring pieces share their anchor, and the last wraps round to the first. With ten
        // points and anchors 2 and 7, the pieces are 1, [2..7], 8 and 6, [7, 8, 9, 0, 1, 2], 3.
        // The outer points are not part of the chain; they tell Box2D how the outline goes on, so
        // bodies slide over the joint without catching.
        for (size_t k = 0; k < anchors.size(); ++k) {
            const size_t from = anchors[k], to = anchors[(k + 1) % anchors.size()];
            ChainPiece piece;
            piece.loop = false;
            piece.points.push_back(FromB2(l[(from + n - 1) % n]));
            for (size_t i = from;; i = (i + 1) % n) {
                piece.points.push_back(FromB2(l[i]));
                if (i == to) break;
            }
            piece.points.push_back(FromB2(l[(to + 1) % n]));
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

void PhysicsWorld::AddPieceFixture(uint32_t slot, ChainPiece piece) {
    ColliderSlot& c = m_colliders[slot];
    // For an open piece the first and last points go in as the neighbours, so eight points make a
    // chain of six. Box2D copies the vertices and clones the shape, so these locals may end here.
    std::vector<b2Vec2> vertices;
    vertices.reserve(piece.points.size());
    for (Vector2 v : piece.points) vertices.push_back(ToB2(v));
    b2ChainShape shape;
    if (piece.loop)
        shape.CreateLoop(vertices.data(), int32(vertices.size()));
    else
        shape.CreateChain(vertices.data() + 1, int32(vertices.size()) - 2, vertices.front(), vertices.back());
    b2FixtureDef fd = FixtureDefOf(slot);
    fd.shape = &shape;
    c.fixtures.push_back(m_bodies[c.body].body->CreateFixture(&fd));
    // Fixtures and pieces grow together: pieces[i] must describe fixtures[i], which ReplacePieces
    // relies on.
    c.pieces.push_back(std::move(piece));
}

void PhysicsWorld::ReplacePieces(uint32_t slot) {
    ColliderSlot& c = m_colliders[slot];
    b2Body* body = m_bodies[c.body].body;
    if (!body || !c.enabled) return;
    std::vector<ChainPiece> wanted = PiecesOf(c);
    // Each wanted piece can be claimed once, so equal pieces pair off one to one.
    std::vector<bool> taken(wanted.size(), false);
    std::vector<b2Fixture*> keptFixtures;
    std::vector<ChainPiece> keptPieces;
    bool destroyed = false;
    m_replacing = true;
    for (size_t i = 0; i < c.fixtures.size(); ++i) {
        size_t match = wanted.size();
        for (size_t j = 0; j < wanted.size() && match == wanted.size(); ++j)
            if (!taken[j] && wanted[j] == c.pieces[i]) match = j;
        if (match < wanted.size()) {
            taken[match] = true;
            // A kept fixture stays as it was created, so this path does not carry over a changed
            // density, friction or trigger setting.
            keptFixtures.push_back(c.fixtures[i]);
            keptPieces.push_back(std::move(c.pieces[i]));
            continue;
        }
        if (!destroyed) WakeTouching(body);
        destroyed = true;
        body->DestroyFixture(c.fixtures[i]);
    }
    m_replacing = false;
    ColliderSlot& after = m_colliders[slot];
    after.fixtures = std::move(keptFixtures);
    after.pieces = std::move(keptPieces);
    for (size_t j = 0; j < wanted.size(); ++j)
        if (!taken[j]) AddPieceFixture(slot, std::move(wanted[j]));
}

void PhysicsWorld::BuildFixtures(uint32_t slot) {
    ColliderSlot& c = m_colliders[slot];
    b2Body* body = m_bodies[c.body].body;
    // Existing fixtures are never added to; a full rebuild needs DestroyFixtures first.
    if (!body || !c.enabled || !c.fixtures.empty()) return;
    b2FixtureDef fd = FixtureDefOf(slot);
    switch (c.kind) {
    case ShapeKind::Circle: {
        b2CircleShape shape;
        shape.m_radius = c.radius;
        shape.m_p = ToB2(c.def.offset);
        fd.shape = &shape;
        c.fixtures.push_back(body->CreateFixture(&fd));
        break;
    }
    case ShapeKind::Box: {
        b2PolygonShape shape;
        // SetAsBox takes half extents, so a width of 4 passes 2. A negative size counts as its
        // absolute value, and the lower limit keeps a zero size from making a box without area.
        shape.SetAsBox(std::max(std::fabs(c.size.x) / 2, kMinHalfExtent),
                       std::max(std::fabs(c.size.y) / 2, kMinHalfExtent), ToB2(c.def.offset),
                       c.degrees * Mathf::Deg2Rad);
        fd.shape = &shape;
        c.fixtures.push_back(body->CreateFixture(&fd));
        break;
    }
    case ShapeKind::Polygon:
        for (auto& piece : PiecesOf(c)) AddPieceFixture(slot, std::move(piece));
        break;
    }
}

} // namespace engine
