/*
 * Runs the physics components in a real World and checks where objects end up and which contact
 * notifications they get. Tests build objects with Ground and Ball, step the world with Frames,
 * then read transforms, the Recorder's entries or the Box2D world itself. World and Physics2D are
 * global and are reset around each test. Expected heights come from the geometry: a resting ball's
 * centre is one scaled radius above the surface, with a small tolerance for the solver.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace {

using namespace engine;

// Writes down every contact notification its object gets, by kind and the other side's tag.
class Recorder : public Component {
public:
    // The normal means something only for collisions; trigger entries leave it at its default.
    struct Entry {
        std::string kind, otherTag;
        Vector2 normal;
    };
    std::vector<Entry> entries;
    std::function<void(Collision2D&)> onEnter;

    void OnCollisionEnter2D(Collision2D& c) override {
        // Stored before onEnter runs, because that handler may destroy this very object; nothing
        // after the call touches a member.
        entries.push_back({"enter", c.gameObject->tag, c.normal});
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit2D(Collision2D& c) override { entries.push_back({"exit", c.gameObject->tag, c.normal}); }
    void OnTriggerEnter2D(Collider2D& other) override {
        entries.push_back({"triggerEnter", other.gameObject().tag, {}});
    }
    void OnTriggerExit2D(Collider2D& other) override { entries.push_back({"triggerExit", other.gameObject().tag, {}}); }
    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& e : entries) n += e.kind == kind;
        return n;
    }
};

class PhysicsComponents : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Physics2D::Reset();
        Log::SetEcho(false);
    }
    void TearDown() override {
        World::Reset();
        Physics2D::Reset();
        Log::SetEcho(true);
    }
    // Each frame lasts one fixed time step, so results do not depend on how fast the machine runs.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Get().Step(Time::fixedDeltaTime);
    }
    // Static ground: a square of half size `half` around `centre`, as a polygon path.
    static GameObject& Ground(Vector2 centre = {0, 0}, float half = 1) {
        GameObject& g = GameObject::Create("Ground");
        g.tag = "Ground";
        g.transform().SetPosition({centre.x, centre.y, 0});
        auto& poly = g.AddComponent<PolygonCollider2D>();
        // The points are relative to the object, which already stands at the centre. With the
        // defaults the top edge is at y = 1.
        const std::vector<Vector2> path{{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        poly.SetPath(0, path);
        return g;
    }
    // The radius is in the object's own units, so a later scale shrinks the ball. The object is
    // dynamic from the start, with the Rigidbody2D added before the collider.
    static GameObject& Ball(Vector2 at, float radius = 0.25f) {
        GameObject& b = GameObject::Create("Ball");
        b.tag = "Ball";
        b.transform().SetPosition({at.x, at.y, 0});
        b.AddComponent<Rigidbody2D>();
        b.AddComponent<CircleCollider2D>().radius = radius;
        return b;
    }
};

TEST_F(PhysicsComponents, BallFallsOntoGroundAndItsTransformFollowsTheBody) {
    Ground();
    GameObject& ball = Ball({0.3f, 3});
    Frames(150);
    // The ground's top at 1 plus the radius of 0.25.
    EXPECT_NEAR(ball.transform().position().y, 1.25f, 0.03f);
    EXPECT_NEAR(ball.transform().position().x, 0.3f, 0.05f);
    // Checks that the body and the transform agree, not just that each is near the right place.
    EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->position().y, ball.transform().position().y, 1e-5f);
}

TEST_F(PhysicsComponents, BothSidesAreToldOfTheCollisionWithTheOtherSidesTagAndNormal) {
    GameObject& ground = Ground();
    GameObject& ball = Ball({0, 2});
    auto& groundLog = ground.AddComponent<Recorder>();
    auto& ballLog = ball.AddComponent<Recorder>();
    Frames(100);
    // ASSERT, since the lines below index entries[0] and must not run on an empty list. Exactly
    // one entry also shows that lasting contact is not reported again every frame.
    ASSERT_EQ(groundLog.Count("enter"), 1);
    ASSERT_EQ(ballLog.Count("enter"), 1);
    EXPECT_EQ(groundLog.entries[0].otherTag, "Ball");
    EXPECT_EQ(ballLog.entries[0].otherTag, "Ground");
    // Normals point from the other side towards the one told.
    EXPECT_NEAR(ballLog.entries[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundLog.entries[0].normal.y, -1.0f, 1e-3f);

    // Thrown upwards, the ball parts from the ground within the ten frames, which must give each
    // side one exit.
    ball.GetComponent<Rigidbody2D>()->SetVelocity({0, 10});
    Frames(10);
    EXPECT_EQ(groundLog.Count("exit"), 1);
    EXPECT_EQ(ballLog.Count("exit"), 1);
}

// There is no ground here. The box spans y from -0.25 to 0.25, so a ball of radius 0.25 has
// entered and left it by the time its centre is below -1.
TEST_F(PhysicsComponents, TriggersReportEnterAndExitAndLetTheBallThrough) {
    GameObject& goal = GameObject::Create("Goal");
    auto& box = goal.AddComponent<BoxCollider2D>();
    box.isTrigger = true;
    box.size = {3, 0.5f};
    auto& log = goal.AddComponent<Recorder>();
    GameObject& ball = Ball({0, 2});
    Frames(60);
    EXPECT_LT(ball.transform().position().y, -1.0f);
    EXPECT_EQ(log.Count("triggerEnter"), 1);
    EXPECT_EQ(log.Count("triggerExit"), 1);
    EXPECT_EQ(log.Count("enter"), 0);
    EXPECT_EQ(log.entries[0].otherTag, "Ball");
}

TEST_F(PhysicsComponents, ShapesFollowTheObjectsScaleSetAfterTheColliderWasMade) {
    Ground();
    GameObject& ball = Ball({0, 2}, 0.5f);
    ball.transform().SetLocalScale({0.2f, 0.2f, 1});
    Frames(120);
    // The scaled radius is 0.5 * 0.2 = 0.1, so the ball rests at 1.1; with the scale ignored it
    // would rest at 1.5.
    EXPECT_NEAR(ball.transform().position().y, 1.1f, 0.02f);
}

// Ball adds the two components the other way round. Here the collider exists first and has to be
// taken over by the body that comes later.
TEST_F(PhysicsComponents, AColliderAddedBeforeItsRigidbodyStillMovesWithIt) {
    Ground();
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition({0, 3, 0});
    ball.AddComponent<CircleCollider2D>().radius = 0.25f;
    auto& rb = ball.AddComponent<Rigidbody2D>();
    Frames(150);
    EXPECT_NEAR(ball.transform().position().y, 1.25f, 0.03f);
    EXPECT_EQ(ball.GetComponent<CircleCollider2D>()->attachedRigidbody(), &rb);
}

TEST_F(PhysicsComponents, KinematicBodiesHangUntilMadeDynamic) {
    GameObject& ball = Ball({0, 0});
    auto* rb = ball.GetComponent<Rigidbody2D>();
    rb->SetIsKinematic(true);
    Frames(30);
    // Compared exactly: a kinematic body must not move at all under gravity, not even by a
    // rounding error.
    EXPECT_EQ(ball.transform().position().y, 0.0f);
    rb->SetIsKinematic(false);
    Frames(30);
    EXPECT_LT(ball.transform().position().y, -1.0f);
}

TEST_F(PhysicsComponents, ReplacedPathsAndSwitchedOffCollidersChangeWhatHoldsTheBall) {
    GameObject& ground = Ground();
    GameObject& ball = Ball({0, 2});
    Frames(100);
    ASSERT_NEAR(ball.transform().position().y, 1.25f, 0.03f);

    auto* poly = ground.GetComponent<PolygonCollider2D>();
    const std::vector<Vector2> lower{{-1, -3}, {1, -3}, {1, -1}, {-1, -1}};
    // The points of all paths come in one flat list, and the second argument holds the offsets:
    // {0, 4} is a single path from point 0 up to, but not including, point 4. The new top is at
    // -1, so the ball should settle at -1 + 0.25 = -0.75.
    poly->SetPaths(lower, std::vector<int>{0, 4});
    Frames(100);
    EXPECT_NEAR(ball.transform().position().y, -0.75f, 0.03f);

    // Only the collider is switched off; the ground object stays, yet the ball must fall although
    // it was at rest.
    poly->SetEnabled(false);
    Frames(40);
    EXPECT_LT(ball.transform().position().y, -2.0f);
}

TEST_F(PhysicsComponents, MovingAStaticColliderByCodeMovesItsShape) {
    GameObject& ground = Ground();
    GameObject& ball = Ball({0, 2});
    Frames(100);
    // The ground has no Rigidbody2D, so its shape has to follow the transform. Its top goes from 1
    // to -1 and the ball comes to rest at -0.75.
    ground.transform().SetPosition({0, -2, 0});
    Frames(100);
    EXPECT_NEAR(ball.transform().position().y, -0.75f, 0.03f);
}

TEST_F(PhysicsComponents, ChildCollidersMoveWithTheParentsBody) {
    Ground({0, 0}, 3);
    GameObject& cart = GameObject::Create("Cart");
    cart.transform().SetPosition({0, 5, 0});
    // The only collider sits one unit to the side of the cart, so landing on it would tip the cart
    // over if the body could turn.
    cart.AddComponent<Rigidbody2D>().freezeRotation = true;
    GameObject& wheel = GameObject::Create("Wheel", cart);
    wheel.transform().SetLocalPosition({1, 0, 0});
    wheel.AddComponent<CircleCollider2D>().radius = 0.5f;
    Frames(150);
    // The wheel has no body of its own and carries the cart: ground top 3 plus wheel radius 0.5,
    // with both origins at the same height.
    EXPECT_NEAR(cart.transform().position().y, 3.5f, 0.03f);
    EXPECT_NEAR(wheel.transform().position().x, 1.0f, 1e-3f);
}

// A small, scaled ball rolls down a slope into a corner: it keeps its one Box2D shape all the way
// (a turning body is no reason to make its shape anew), falls asleep at rest as Box2D lets it,
// and, moved by code through a parent, wakes and goes where it was put.
TEST_F(PhysicsComponents, ARollingBallKeepsItsShapeSleepsAtRestAndWakesWhenMoved) {
    GameObject& slope = GameObject::Create("Slope");
    // Ground under a slope from (-3, 1) down to (3, -1), with a wall past its foot.
    const std::vector<Vector2> wedge{{-3, 1}, {3, -1}, {3, 0}, {3.2f, 0}, {3.2f, -1.2f}, {-3.2f, -1.2f}, {-3.2f, 1}};
    // The ball ends in the inner corner at (3, -1), between the slope and the wall that rises to y
    // = 0.
    slope.AddComponent<PolygonCollider2D>().SetPath(0, wedge);
    // The drag mode's balls sit under a moved parent; so does this one.
    GameObject& holder = GameObject::Create("Holder");
    // An offset parent makes the ball's local and world positions differ, so mixing them up would
    // show.
    holder.transform().SetPosition({0.37f, -0.21f, 0});
    GameObject& ball = Ball({-2.6f, 1.1f}, 0.5f);
    ball.transform().SetParent(&holder.transform(), true);
    ball.transform().SetLocalScale({0.15f, 0.15f, 1});
    // Damps the spin so that the ball can come to rest and fall asleep.
    ball.GetComponent<Rigidbody2D>()->angularDrag = 3;
    // Lets the body and its shape come into being before the fixture's pointer is taken.
    Frames(2);
    b2World& box2d = Physics2D::world().box2d();
    // The ball's is the only dynamic body, so the first one found is the right one. The fixture's
    // address serves as the shape's identity.
    const auto ballFixture = [&]() -> const b2Fixture* {
        for (const b2Body* b = box2d.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_dynamicBody) return b->GetFixtureList();
        return nullptr;
    };
    const b2Fixture* first = ballFixture();
    ASSERT_NE(first, nullptr);
    const float startRotation = ball.transform().rotation();
    // Counts the frames in which the fixture differs from the one of the frame before; first moves
    // along, so one replacement counts once.
    int remade = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        remade += ballFixture() != first;
        first = ballFixture();
    }
    // Without a real turn the check on remade shapes below would prove nothing.
    EXPECT_GT(std::fabs(ball.transform().rotation() - startRotation), 90.0f) << "the ball did not roll";
    EXPECT_EQ(remade, 0) << "the rolling ball's shape was made anew while nothing about it changed";
    Frames(600);
    const BodyHandle body = ball.GetComponent<Rigidbody2D>()->handle();
    EXPECT_FALSE(Physics2D::world().IsAwake(body)) << "a ball at rest stays awake";

    const float restingX = ball.transform().position().x;
    // Raises the parent by exactly 1 and keeps its x. The ball lay near y = -0.9, so it should now
    // be near 0.1, less one frame of falling. Were the move lost and the transform set back from
    // the body, it would still be near -0.9.
    holder.transform().SetPosition({0.37f, 0.79f, 0});
    Frames(1);
    EXPECT_TRUE(Physics2D::world().IsAwake(body));
    EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->position().x, ball.transform().position().x, 1e-4f);
    EXPECT_NEAR(ball.transform().position().x, restingX, 0.05f);
    EXPECT_GT(ball.transform().position().y, -0.1f);
}

// Destroys one ball through Destroy and the other through DestroyImmediate, both from inside the
// contact notification. The ground must still be told of both arrivals, whichever side hears
// first.
TEST_F(PhysicsComponents, DestroyingAnObjectFromItsOwnCollisionHandlerIsSafe) {
    GameObject& ground = Ground({0, 0}, 3);
    auto& groundLog = ground.AddComponent<Recorder>();
    GameObject& deferred = Ball({-1, 4});
    GameObject& immediate = Ball({1, 4});
    deferred.AddComponent<Recorder>().onEnter = [&](Collision2D&) { GameObject::Destroy(&deferred); };
    immediate.AddComponent<Recorder>().onEnter = [&](Collision2D&) { GameObject::DestroyImmediate(&immediate); };
    Frames(120);
    EXPECT_EQ(groundLog.Count("enter"), 2);
    // The partners are gone: there is nobody to name in an exit.
    EXPECT_EQ(groundLog.Count("exit"), 0);
    // Only the ground's body is left, so neither ball left one behind.
    EXPECT_EQ(Physics2D::world().bodyCount(), 1);
}

TEST_F(PhysicsComponents, ASceneLoadStartsAFreshWorld) {
    World::Get().RegisterScene(0, "A", [] { Ball({0, 0}); });
    World::Get().RegisterScene(1, "B", [] { Ground(); });
    World::Get().LoadSceneImmediate(0);
    Frames(2);
    // The serial tells one physics world from the next, so a change shows that the world was
    // replaced and not just emptied.
    const uint32_t before = Physics2D::worldSerial();
    World::Get().LoadSceneImmediate(1);
    EXPECT_NE(Physics2D::worldSerial(), before);
    // Only scene B's ground; the ball of scene A must not carry over. The ball dropped next shows
    // that the new world also simulates.
    EXPECT_EQ(Physics2D::world().bodyCount(), 1);
    GameObject& ball = Ball({0, 2});
    Frames(100);
    EXPECT_NEAR(ball.transform().position().y, 1.25f, 0.03f);
}

} // namespace
