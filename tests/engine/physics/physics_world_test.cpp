#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "support/error_rule.hpp"

namespace {

using engine::BodyDef;
using engine::BodyHandle;
using engine::ColliderDef;
using engine::ColliderHandle;
using engine::ContactEvent;
using engine::PhysicsWorld;
using engine::RigidbodyType2D;
using engine::Vector2;

// Lists the corners counter-clockwise from the lower left. Reversing them keeps the same outline
// and changes only the winding, which lets tests show that winding does not matter.
std::vector<Vector2> Square(Vector2 centre, float half, bool clockwise) {
    std::vector<Vector2> p{{centre.x - half, centre.y - half},
                           {centre.x + half, centre.y - half},
                           {centre.x + half, centre.y + half},
                           {centre.x - half, centre.y + half}};
    if (clockwise) std::reverse(p.begin(), p.end());
    return p;
}

struct Ground {
    BodyHandle body;
    ColliderHandle collider;
};

// Joins all paths into one point list, with offsets that start at 0 and gain the running total
// after each path. Two squares give {0, 4, 8}, so path i covers the points from offsets[i] up to,
// but not including, offsets[i + 1].
Ground StaticPolygon(PhysicsWorld& w, const std::vector<std::vector<Vector2>>& paths, uint64_t userData = 1) {
    BodyDef bd;
    bd.type = RigidbodyType2D::Static;
    Ground g;
    g.body = w.CreateBody(bd);
    ColliderDef cd;
    cd.userData = userData;
    g.collider = w.AddPolygon(g.body, cd);
    std::vector<Vector2> points;
    std::vector<int> offsets{0};
    for (const auto& p : paths) {
        points.insert(points.end(), p.begin(), p.end());
        offsets.push_back(int(points.size()));
    }
    w.SetPaths(g.collider, points, offsets);
    return g;
}

// The type is left at the BodyDef default, which falls under gravity. The same userData goes on
// the body and its collider, so either one identifies the ball.
BodyHandle Ball(PhysicsWorld& w, Vector2 at, float radius = 0.25f, uint64_t userData = 7) {
    BodyDef bd;
    bd.position = at;
    bd.userData = userData;
    BodyHandle b = w.CreateBody(bd);
    ColliderDef cd;
    cd.userData = userData;
    w.AddCircle(b, radius, cd);
    return b;
}

// Events are delivered after every step even when no list is given, so the queue does not carry
// events over into a later check.
void Simulate(PhysicsWorld& w, int steps, std::vector<ContactEvent>* events = nullptr) {
    for (int i = 0; i < steps; ++i) {
        w.Step();
        w.DeliverEvents([&](const ContactEvent& e) {
            if (events) events->push_back(e);
        });
    }
}

int Count(const std::vector<ContactEvent>& events, ContactEvent::Kind kind) {
    return int(std::count_if(events.begin(), events.end(), [&](const ContactEvent& e) { return e.kind == kind; }));
}

// The expected height is the surface under the ball plus its radius of 0.25.
struct RestCase {
    const char* name;
    std::vector<std::vector<Vector2>> paths;
    Vector2 ballStart;
    float restY; // y of the ball's centre when it rests
};

class BallRests : public testing::TestWithParam<RestCase> {};

TEST_P(BallRests, OnTheChainLoopWhicheverWayItWinds) {
    const RestCase& c = GetParam();
    PhysicsWorld w;
    StaticPolygon(w, c.paths);
    BodyHandle ball = Ball(w, c.ballStart);
    Simulate(w, 200);
    EXPECT_NEAR(w.GetPosition(ball).y, c.restY, 0.03f);
    // The height alone could match by chance while the ball is passing; near-zero speed shows that
    // it has come to rest.
    EXPECT_LT(w.GetVelocity(ball).magnitude(), 0.05f);
}

// The rest heights follow from the surface below the start: 1 + 0.25 on the square, -2 + 0.25 on
// the floor of the hole, and -1 + 0.25 on the island, whose centre is at -2 and half size 1. Hole
// and outer square are tried with both windings. The last argument turns each case name into the
// test name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Loops, BallRests,
    testing::Values(
        RestCase{"OnTopCounterClockwise", {Square({0, 0}, 1, false)}, {0, 3}, 1.25f},
        RestCase{"OnTopClockwise", {Square({0, 0}, 1, true)}, {0, 3}, 1.25f},
        RestCase{"InsideAHoleClockwise", {Square({0, 0}, 5, false), Square({0, 0}, 2, true)}, {0, 1}, -1.75f},
        RestCase{"InsideAHoleCounterClockwise", {Square({0, 0}, 5, true), Square({0, 0}, 2, false)}, {0, 1}, -1.75f},
        RestCase{"OnAnIslandInAHole",
                 {Square({0, 0}, 6, false), Square({0, 0}, 4, false), Square({0, -2}, 1, false)},
                 {0, 2},
                 -0.75f},
        RestCase{"RepeatedClosingPointIsDropped", {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}}, {0, 3}, 1.25f}),
    [](const testing::TestParamInfo<RestCase>& i) { return std::string(i.param.name); });

TEST(PhysicsWorld, ReplacedPathsTakeEffectAtTheNextStep) {
    PhysicsWorld w;
    Ground g = StaticPolygon(w, {Square({0, 0}, 1, false)});
    BodyHandle ball = Ball(w, {0, 3});
    Simulate(w, 150);
    ASSERT_NEAR(w.GetPosition(ball).y, 1.25f, 0.03f);

    // Lower the ground by two units: the ball falls onto the new top.
    const auto lower = Square({0, -2}, 1, false);
    w.SetPathCount(g.collider, 1);
    w.SetPath(g.collider, 0, lower);
    EXPECT_EQ(w.GetPathCount(g.collider), 1);
    // The begin and end come from two separate calls, which form one range only as long as GetPath
    // returns a view of the same stored points.
    EXPECT_EQ(std::vector<Vector2>(w.GetPath(g.collider, 0).begin(), w.GetPath(g.collider, 0).end()), lower);
    Simulate(w, 150);
    EXPECT_NEAR(w.GetPosition(ball).y, -0.75f, 0.03f);

    // No paths: nothing holds the ball any more.
    w.SetPathCount(g.collider, 0);
    EXPECT_EQ(w.ShapeCount(g.collider), 0);
    Simulate(w, 50);
    // The ball rested at -0.75 before, so being below -2 means it has fallen past the old surface.
    EXPECT_LT(w.GetPosition(ball).y, -2.0f);
}

TEST(PhysicsWorld, PathsWithTooFewUsablePointsAreLeftOut) {
    PhysicsWorld w;
    // The four paths are a triangle, three points almost on top of each other, a line of two
    // points, and a square with one point repeated. Only the first and last have at least three
    // distinct points left.
    Ground g = StaticPolygon(w, {{{0, 0}, {1, 0}, {1, 1}},
                                 {{0, 0}, {0.001f, 0}, {0.002f, 0.001f}},
                                 {{5, 5}, {6, 5}},
                                 {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}});
    // All four paths are still stored as given; the unusable ones are missing only from the
    // shapes.
    EXPECT_EQ(w.GetPathCount(g.collider), 4);
    EXPECT_EQ(w.ShapeCount(g.collider), 2);
}

TEST(PhysicsWorld, ContactsAreQueuedDuringTheStepAndDeliveredAfterIt) {
    PhysicsWorld w;
    // The top is split into several chain edges that meet under the ball.
    Ground g = StaticPolygon(w, {{{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0, 1}, {-0.5f, 1}, {-1, 1}}}, 1);
    // The ball starts with its lowest point at 1.15, just above the vertex at (0, 1) where two
    // edges meet.
    BodyHandle ball = Ball(w, {0, 1.4f}, 0.25f, 7);
    int steps = 0;
    // Steps without delivering, so the first contact stays in the queue. The limit of 100 ends the
    // loop if no contact ever comes.
    while (w.pendingEventCount() == 0 && steps < 100) {
        w.Step();
        ++steps;
    }
    // A single event, although the ball lands on a corner shared by two edges.
    ASSERT_EQ(w.pendingEventCount(), 1u);
    std::vector<ContactEvent> events;
    w.DeliverEvents([&](const ContactEvent& e) {
        events.push_back(e);
        // The world is not inside a step here: changing it is allowed and works.
        BodyDef bd;
        bd.position = {10, 10};
        EXPECT_TRUE(w.IsValid(w.CreateBody(bd)));
    });
    // The body made inside the handler adds no event, and the delivered one is gone from the
    // queue.
    EXPECT_EQ(w.pendingEventCount(), 0u);
    ASSERT_EQ(events.size(), 1u);
    const ContactEvent& e = events[0];
    EXPECT_EQ(e.kind, ContactEvent::Kind::CollisionEnter);
    // Which side of the pair is A is not fixed, so the checks first find out where the ground is.
    // The sign of the normal depends on the same order, hence the absolute value below.
    const bool groundFirst = e.colliderA == g.collider;
    EXPECT_EQ(groundFirst ? e.bodyB : e.bodyA, ball);
    EXPECT_EQ(groundFirst ? e.colliderUserDataB : e.colliderUserDataA, 7u);
    EXPECT_NEAR(e.point.y, 1.0f, 0.05f);
    EXPECT_NEAR(std::fabs(e.normal.y), 1.0f, 1e-3f);

    // Rolling along the top touches it through more than one chain edge, yet the pair is entered
    // once; knocking the ball away ends it once.
    std::vector<ContactEvent> later;
    w.SetVelocity(ball, {1.5f, 0});
    // At 1.5 units per second, 25 steps of 0.02 seconds carry the ball about 0.75 along: past the
    // vertex at 0.5, short of the corner at 1.
    Simulate(w, 25, &later);
    w.SetVelocity(ball, {0, 12});
    Simulate(w, 10, &later);
    // The enter was delivered before this list began, so another one here would mean the pair had
    // been entered twice.
    EXPECT_EQ(Count(later, ContactEvent::Kind::CollisionEnter), 0);
    EXPECT_EQ(Count(later, ContactEvent::Kind::CollisionExit), 1);
}

TEST(PhysicsWorld, ReplacingPathsUnderARestingBallSendsNoExitAndEnter) {
    PhysicsWorld w;
    Ground g = StaticPolygon(w, {Square({0, 0}, 1, false)});
    Ball(w, {0, 1.5f});
    std::vector<ContactEvent> events;
    Simulate(w, 100, &events);
    ASSERT_EQ(Count(events, ContactEvent::Kind::CollisionEnter), 1);
    events.clear();
    // The same ground with one more point along its top, as a rebuild after a cut elsewhere gives.
    std::vector<Vector2> rebuilt{{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {-1, 1}};
    // Each replacement is followed by exactly one step, so an exit and enter caused by any single
    // rebuild would show up in the list.
    for (int i = 0; i < 5; ++i) {
        w.SetPathCount(g.collider, 1);
        w.SetPath(g.collider, 0, rebuilt);
        Simulate(w, 1, &events);
    }
    EXPECT_TRUE(events.empty());
    // Cutting the ground away under the ball ends the pair after the next step.
    w.SetPath(g.collider, 0, Square({0, -3}, 1, false));
    // The new top is at -2, far below the ball, so one step is enough to find the pair apart.
    Simulate(w, 1, &events);
    EXPECT_EQ(Count(events, ContactEvent::Kind::CollisionExit), 1);
}

// A round island of many points, as a carved outline is: the collider splits it into pieces.
std::vector<Vector2> Island(float radius, int points, float dentAt = -1, float dentDepth = 0) {
    std::vector<Vector2> p;
    for (int i = 0; i < points; ++i) {
        const float a = 2 * engine::Mathf::PI * float(i) / float(points);
        // Angle between this point and the middle of the dent. std::remainder wraps the difference
        // into -PI to PI, so a dent across the start angle is also measured the short way round. A
        // negative dentAt means no dent: the distance is then 1, above the 0.15 limit.
        const float near = dentAt < 0 ? 1 : std::fabs(std::remainder(a - dentAt, 2 * engine::Mathf::PI));
        // With 400 points the spacing is about 0.0157, so a dent centred on a point moves that
        // point and nine on each side, 19 in all.
        const float r = radius - (near < 0.15f ? dentDepth : 0);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

TEST(PhysicsWorld, LongOutlinesAreSplitAndOnlyTheirChangedPiecesAreRebuilt) {
    PhysicsWorld w;
    Ground g = StaticPolygon(w, {Island(3, 400)});
    const int pieces = w.ShapeCount(g.collider);
    // One outline gives several shapes; the exact number is up to the collider, so only a lower
    // bound is checked.
    EXPECT_GT(pieces, 4);
    BodyHandle ball = Ball(w, {0, 3.5f});
    std::vector<ContactEvent> events;
    Simulate(w, 60, &events);
    // Island radius 3 plus ball radius 0.25.
    ASSERT_NEAR(w.GetPosition(ball).y, 3.25f, 0.03f);

    // A dent on the far side: the pieces under the ball stay, and the ball notices nothing.
    w.SetPath(g.collider, 0, Island(3, 400, 1.5f * engine::Mathf::PI, 0.5f));
    Simulate(w, 5, &events);
    EXPECT_NEAR(w.GetPosition(ball).y, 3.25f, 0.03f);
    // The dent may change how its surroundings are split, so a few pieces fewer are accepted;
    // losing many would mean the outline was not kept.
    EXPECT_GE(w.ShapeCount(g.collider), pieces - 3);

    // Rolling over the top crosses joints between pieces without a bump that ends the contact.
    w.SetVelocity(ball, {1.5f, 0});
    Simulate(w, 40, &events);
    EXPECT_GT(w.GetPosition(ball).x, 0.9f);
    // The list has been collecting since the drop, so the one enter is the landing. The dent and
    // the rolling added neither a second enter nor an exit.
    EXPECT_EQ(Count(events, ContactEvent::Kind::CollisionEnter), 1);
    EXPECT_EQ(Count(events, ContactEvent::Kind::CollisionExit), 0);
}

// An outline traced from a grid has a point on every grid line it crosses; where it passes close
// to a node two of them nearly meet, leaving an edge a few millimetres long between two long ones
// in line with it. This is such a stretch of a carved channel's wall, where a falling ball passed
// into the ground: balls are thrown at it from all round that ball's place, at its speed.
TEST(PhysicsWorld, AFastBallNeverPassesAShortEdgeInLineWithItsNeighbours) {
    std::vector<Vector2> ground = {
        {-0.897285f, -3.150000f}, {-0.946789f, -3.050000f}, {-0.950000f, -3.043707f}, {-0.997975f, -2.950000f},
        {-1.048783f, -2.850000f}, {-1.050000f, -2.847555f}, {-1.098544f, -2.750000f}, {-1.148290f, -2.650000f},
        {-1.150000f, -2.646552f}, {-1.197537f, -2.550000f}, {-1.247314f, -2.450000f}, {-1.250000f, -2.444713f},
        {-1.298261f, -2.350000f}, {-1.348879f, -2.250000f}, {-1.350000f, -2.247740f}, {-1.398372f, -2.150000f},
        {-1.433925f, -2.050000f}, {-1.428923f, -1.950000f}, {-1.405376f, -1.850000f}, {-1.450000f, -1.835562f}};
    // The ground behind the wall.
    ground.insert(ground.end(), {{-2.5f, -1.8f}, {-2.5f, -3.6f}, {-0.7f, -3.6f}});
    const Vector2 wallStart{-0.95f, -3.0437f};
    const Vector2 along = (Vector2{-1.3984f, -2.15f} - wallStart).normalized();
    const Vector2 open{along.y, -along.x};
    auto clearance = [&](Vector2 p) { return Vector2::Dot(p - wallStart, open); };
    const Vector2 from{-1.17031f, -2.38534f};
    const float radius = 0.0853f;
    int shots = 0;
    for (int i = -10; i <= 10; ++i)
        for (int j = -10; j <= 10; ++j) {
            const Vector2 start = from + Vector2{float(i), float(j)} * 0.0005f;
            // Already touching the wall: a plain contact, not a swept one.
            if (clearance(start) < radius + 0.01f) continue;
            PhysicsWorld w;
            StaticPolygon(w, {ground});
            BodyDef bd;
            bd.position = start;
            bd.velocity = {-2.411f, -7.210f};
            BodyHandle ball = w.CreateBody(bd);
            ColliderDef cd;
            cd.friction = 0.2f;
            cd.bounciness = 0.1f;
            w.AddCircle(ball, radius, cd);
            for (int k = 0; k < 10; ++k) {
                w.Step();
                ASSERT_GT(clearance(w.GetPosition(ball)), 0.0f)
                    << "a ball thrown from " << start.x << ", " << start.y << " passed the wall at step " << k;
            }
            ++shots;
        }
    EXPECT_GT(shots, 300);
}

TEST(PhysicsWorld, BodyDestroyedInsideAContactHandlerIsSafe) {
    // The handler uses the handles it just made stale, on purpose.
    testing_support::ExpectedError stale("a physics body handle used after its body was destroyed");
    PhysicsWorld w;
    Ground g = StaticPolygon(w, {Square({0, 0}, 2, false)}, 1);
    BodyHandle a = Ball(w, {-1, 2.5f}, 0.25f, 10);
    BodyHandle b = Ball(w, {1, 2.5f}, 0.25f, 11);
    std::vector<ContactEvent> seen;
    // Ends once only the ground is left, or after 100 steps if no ball ever lands.
    for (int i = 0; i < 100 && w.bodyCount() > 1; ++i) {
        w.Step();
        w.DeliverEvents([&](const ContactEvent& e) {
            seen.push_back(e);
            // Destroying the balls ends their pairs, and those exits come through this same
            // handler. Returning here records them without destroying the balls again.
            if (!e.isEnter()) return;
            // Destroy both balls at the first contact: the second ball's own events, if queued in
            // the same step, now name a destroyed body.
            w.DestroyBody(a);
            w.DestroyBody(b);
            // Destroying a body a second time must leave the world unharmed.
            w.DestroyBody(a);
            // After the destruction, the ground is the only body an event may still name with a
            // valid handle.
            EXPECT_FALSE(w.IsValid(e.bodyA) && e.bodyA != g.body);
            EXPECT_FALSE(w.IsValid(e.bodyB) && e.bodyB != g.body);
            // Reading through a stale handle gives a zero vector, and the write after it has no
            // effect.
            EXPECT_EQ(w.GetPosition(a), Vector2{});
            w.SetVelocity(b, {1, 1});
        });
    }
    EXPECT_EQ(w.bodyCount(), 1);
    EXPECT_FALSE(w.IsValid(a));
    EXPECT_FALSE(w.IsValid(b));
    // Every pair that was entered was also ended, by the destruction.
    EXPECT_EQ(Count(seen, ContactEvent::Kind::CollisionEnter), Count(seen, ContactEvent::Kind::CollisionExit));
    // A few more steps show that the world still runs after losing bodies during delivery.
    Simulate(w, 5);
}

TEST(PhysicsWorld, StaleHandlesAreRefusedEvenWhenTheSlotIsReused) {
    PhysicsWorld w;
    BodyHandle old = Ball(w, {0, 0});
    ColliderHandle oldCollider;
    {
        BodyDef bd;
        bd.position = {0, 5};
        BodyHandle tmp = w.CreateBody(bd);
        oldCollider = w.AddCircle(tmp, 1);
        w.DestroyBody(tmp);
    }
    w.DestroyBody(old);
    BodyDef bd;
    bd.position = {3, 4};
    // Made after two bodies were destroyed, so it may take over a slot that an old handle still
    // points to.
    BodyHandle fresh = w.CreateBody(bd);
    ColliderHandle freshCollider = w.AddCircle(fresh, 0.5f);
    EXPECT_FALSE(w.IsValid(old));
    EXPECT_FALSE(w.IsValid(oldCollider));
    EXPECT_TRUE(w.IsValid(fresh));
    EXPECT_TRUE(w.IsValid(freshCollider));
    {
        // Each error is expected once: SetTransform uses the stale body, RemoveCollider the stale
        // collider. Both go out of scope before the checks below.
        testing_support::ExpectedError staleBody("a physics body handle used after its body was destroyed", 1);
        testing_support::ExpectedError staleCollider("a physics collider handle used after its collider was removed", 1);
        w.SetTransform(old, {100, 100}, 0);
        w.RemoveCollider(oldCollider);
    }
    // If the stale handle had reached the reused slot, the new body would now be at (100, 100).
    EXPECT_EQ(w.GetPosition(fresh), (Vector2{3, 4}));
    EXPECT_TRUE(w.IsValid(freshCollider));
    EXPECT_FALSE(w.IsValid(BodyHandle{}));
    w.SetTransform(BodyHandle{}, {1, 1}, 0); // a null handle is no handle, not an error
}

TEST(PhysicsWorld, AHandleOfAnotherWorldIsCaughtThoughItsSlotMatches) {
    PhysicsWorld first;
    BodyHandle kept = Ball(first, {0, 0});
    // A world made afresh (a scene reload) fills the same slot with a body of its own.
    PhysicsWorld second;
    BodyHandle own = Ball(second, {2, 2});
    // Index and generation have to match for the test to mean anything: then only the world a
    // handle belongs to can tell the two apart.
    ASSERT_EQ(kept.index, own.index);
    ASSERT_EQ(kept.generation, own.generation);
    EXPECT_FALSE(second.IsValid(kept));
    {
        // Two errors, one for SetTransform and one for GetPosition.
        testing_support::ExpectedError foreign("a physics body handle of another or an earlier world used", 2);
        second.SetTransform(kept, {100, 100}, 0);
        EXPECT_EQ(second.GetPosition(kept), Vector2{});
    }
    EXPECT_EQ(second.GetPosition(own), (Vector2{2, 2}));
    EXPECT_TRUE(first.IsValid(kept));
}

TEST(PhysicsWorld, TriggersReportEnterAndExitButDoNotStopABody) {
    PhysicsWorld w;
    BodyDef sd;
    sd.type = RigidbodyType2D::Static;
    BodyHandle sensor = w.CreateBody(sd);
    ColliderDef cd;
    cd.isTrigger = true;
    w.AddBox(sensor, {4, 1}, 0, cd);
    BodyHandle ball = Ball(w, {0, 3});
    std::vector<ContactEvent> events;
    Simulate(w, 80, &events);
    // The ball falls from 3 through the sensor at the origin and is well below it at the end, so
    // both the enter and the exit have been sent.
    EXPECT_LT(w.GetPosition(ball).y, -2.0f);
    EXPECT_EQ(Count(events, ContactEvent::Kind::TriggerEnter), 1);
    EXPECT_EQ(Count(events, ContactEvent::Kind::TriggerExit), 1);
    EXPECT_EQ(Count(events, ContactEvent::Kind::CollisionEnter), 0);
}

TEST(PhysicsWorld, KinematicMoveRotationTurnsAtTheAskedSpeedAndStops) {
    PhysicsWorld w;
    BodyDef bd;
    bd.type = RigidbodyType2D::Kinematic;
    BodyHandle spinner = w.CreateBody(bd);
    w.AddBox(spinner, {2, 0.2f}, 0);
    for (int i = 0; i < 50; ++i) {
        // Each target lies 90 * kFixedStep degrees beyond the current angle. Fifty such steps add
        // up to 90 degrees, as the fixed step is 0.02 seconds.
        w.MoveRotation(spinner, w.GetRotation(spinner) + 90 * PhysicsWorld::kFixedStep);
        w.Step();
    }
    EXPECT_NEAR(w.GetRotation(spinner), 90.0f, 0.01f);
    // No new target is given before this step, so the turning speed of the last move must not
    // carry on.
    w.Step();
    EXPECT_NEAR(w.GetRotation(spinner), 90.0f, 0.01f);
    // A near target is reached by moving through the step, a far one by a jump.
    for (Vector2 target : {Vector2{0.5f, 0.3f}, Vector2{6, 9}}) {
        w.MovePosition(spinner, target);
        w.Step();
        EXPECT_NEAR(w.GetPosition(spinner).x, target.x, 1e-4f);
        EXPECT_NEAR(w.GetPosition(spinner).y, target.y, 1e-4f);
        // The velocity used to reach the target must be gone after the step, or the body would
        // drift on.
        EXPECT_EQ(w.GetVelocity(spinner), Vector2{});
    }
}

TEST(PhysicsWorld, SwitchingAColliderOffEndsItsPairsAndOnAgainRestoresIt) {
    PhysicsWorld w;
    Ground g = StaticPolygon(w, {Square({0, 0}, 1, false)});
    BodyHandle ball = Ball(w, {0, 1.5f});
    std::vector<ContactEvent> events;
    Simulate(w, 60, &events);
    // Resting long enough puts the ball to sleep; losing its ground must still wake it.
    ASSERT_FALSE(w.IsAwake(ball));
    w.SetColliderEnabled(g.collider, false);
    EXPECT_EQ(w.ShapeCount(g.collider), 0);
    Simulate(w, 10, &events);
    EXPECT_EQ(Count(events, ContactEvent::Kind::CollisionExit), 1);
    // Ten steps after losing its ground the ball must have dropped from its rest height of 1.25,
    // which a body still asleep would not.
    EXPECT_LT(w.GetPosition(ball).y, 1.2f);
    w.SetColliderEnabled(g.collider, true);
    EXPECT_EQ(w.ShapeCount(g.collider), 1);
    // The ball has sunk into the space the ground fills again, so it is put back above the top and
    // stopped before the second landing.
    w.SetTransform(ball, {0, 1.5f}, 0);
    w.SetVelocity(ball, {0, 0});
    Simulate(w, 100, &events);
    EXPECT_NEAR(w.GetPosition(ball).y, 1.25f, 0.03f);
}

TEST(PhysicsWorld, NonFiniteInputIsRefused) {
    // One report is expected, for the CreateBody call below. The refused setters and the path with
    // a bad point are checked by their results instead.
    testing_support::ExpectedError refused("CreateBody refused a position, rotation or velocity that is not a number", 1);
    PhysicsWorld w;
    BodyDef bd;
    bd.position = {NAN, 0};
    EXPECT_FALSE(w.IsValid(w.CreateBody(bd)));
    BodyHandle ball = Ball(w, {0, 0});
    w.SetTransform(ball, {INFINITY, 0}, 0);
    w.SetVelocity(ball, {NAN, 0});
    // Both setters left the ball as it was. Had the infinite position been taken, later steps
    // would spread it to everything computed from this body.
    EXPECT_EQ(w.GetPosition(ball), Vector2{});
    Ground g = StaticPolygon(w, {{{0, 0}, {NAN, 0}, {1, 1}}});
    // Without the bad point only two of the three are usable, too few for a shape.
    EXPECT_EQ(w.ShapeCount(g.collider), 0);
    Simulate(w, 2);
    EXPECT_TRUE(std::isfinite(w.GetPosition(ball).y));
}

} // namespace
