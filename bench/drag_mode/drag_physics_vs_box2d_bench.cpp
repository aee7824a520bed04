// The drag scene's physics step beside a plain Box2D world stepping the identical bodies, shapes
// and chains. Both start from one snapshot of the game's world (the "Crowd" level with 60 balls,
// its channel carved, balls streaming and resting), so a difference in cost, sleeping or contact
// count is work the game adds on top of Box2D.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "drag_level_run.hpp"
#include "drag_mode/ball.hpp"
#include "drag_mode/drag_game_manager.hpp"
#include "drag_mode/drag_level_info.hpp"
#include "drag_mode/drag_route_player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "scenes/scenes.hpp"

namespace {
using namespace engine;

constexpr int kStepsPerRun = 400;

// The 60-ball level at one of the two snapshots below, after one physics step: collider changes
// wait for the next step, so after one the Box2D world holds the scene.
struct GameScene {
    explicit GameScene(bool carve) : m_carve(carve), m_run(0) { Restart(); }
    void Restart() {
        m_run.Restart();
        if (m_carve) {
            for (int i = 0; i < 45; ++i) World::Get().Step(drag_bench::kFrame);
            for (int i = 0; i < 240; ++i) m_run.Frame();
        }
        Physics2D::Simulate(Time::fixedDeltaTime);
    }
    b2World& box2d() { return Physics2D::world().box2d(); }

private:
    bool m_carve;
    drag_bench::DragLevelRun m_run;
};

// A plain Box2D world holding a copy of every body and fixture of `from`, in the same order, with
// the same state (awake flags included), and no listener, no filtering and nothing else.
std::unique_ptr<b2World> CopyWorld(const b2World& from) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    to->SetAllowSleeping(from.GetAllowSleeping());
    to->SetWarmStarting(from.GetWarmStarting());
    to->SetContinuousPhysics(from.GetContinuousPhysics());
    to->SetSubStepping(from.GetSubStepping());
    std::vector<const b2Body*> bodies;
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    // Box2D lists bodies newest first; make them oldest first so the copy's list has the same order.
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
        const b2Body* b = *it;
        b2BodyDef bd;
        bd.type = b->GetType();
        bd.position = b->GetPosition();
        bd.angle = b->GetAngle();
        bd.linearVelocity = b->GetLinearVelocity();
        bd.angularVelocity = b->GetAngularVelocity();
        bd.linearDamping = b->GetLinearDamping();
        bd.angularDamping = b->GetAngularDamping();
        bd.allowSleep = b->IsSleepingAllowed();
        bd.awake = b->IsAwake();
        bd.fixedRotation = b->IsFixedRotation();
        bd.bullet = b->IsBullet();
        bd.enabled = b->IsEnabled();
        bd.gravityScale = b->GetGravityScale();
        b2Body* copy = to->CreateBody(&bd);
        std::vector<const b2Fixture*> fixtures;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        for (auto ft = fixtures.rbegin(); ft != fixtures.rend(); ++ft) {
            const b2Fixture* f = *ft;
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        // The mass the fixtures give may differ from what the game set; keep the game's.
        b2MassData mass;
        b->GetMassData(&mass);
        if (b->GetType() == b2_dynamicBody) copy->SetMassData(&mass);
        if (!b->IsAwake()) copy->SetAwake(false);
    }
    return to;
}

int AwakeDynamicBodies(const b2World& w) {
    int n = 0;
    for (const b2Body* b = w.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++n;
    return n;
}

int DynamicBodies(const b2World& w) {
    int n = 0;
    for (const b2Body* b = w.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) ++n;
    return n;
}

// What a world looks like after kStepsPerRun steps from the snapshot, reported beside the
// timings: the same bodies asleep and about the same contacts as plain Box2D is the goal.
struct After {
    int awake = 0, contacts = 0, bodies = 0;
};
After Measure(const b2World& w) { return {AwakeDynamicBodies(w), w.GetContactCount(), DynamicBodies(w)}; }
void Report(benchmark::State& state, After a) {
    state.counters["balls"] = a.bodies;
    state.counters["awake_after_400"] = a.awake;
    state.counters["contacts_after_400"] = a.contacts;
}

// Both start from one of two moments of the level: 0 = just loaded, balls about to fall onto
// uncut ground (plain Box2D then steps the very same history); 1 = the channel carved and the
// balls streaming down it (the copy starts without the game's contact history, so its first
// steps differ a little).
bool Carved(const benchmark::State& state) { return state.range(0) != 0; }

// The game's step as the frame loop takes it: syncing transforms, applying collider changes,
// stepping, writing transforms back and delivering contact events.
void BM_GameDragStep(benchmark::State& state) {
    GameScene scene(Carved(state));
    for (int i = 0; i < kStepsPerRun; ++i) Physics2D::Simulate(Time::fixedDeltaTime);
    const After after = Measure(scene.box2d());
    scene.Restart();
    int steps = 0;
    for (auto _ : state) {
        if (++steps > kStepsPerRun) {
            state.PauseTiming();
            scene.Restart();
            steps = 1;
            state.ResumeTiming();
        }
        Physics2D::Simulate(Time::fixedDeltaTime);
    }
    Report(state, after);
}
BENCHMARK(BM_GameDragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Plain Box2D from the same snapshot, with the game's iteration counts.
void BM_PlainBox2DStep(benchmark::State& state) {
    GameScene scene(Carved(state));
    const int velocityIterations = Physics2D::world().velocityIterations;
    const int positionIterations = Physics2D::world().positionIterations;
    std::unique_ptr<b2World> plain = CopyWorld(scene.box2d());
    for (int i = 0; i < kStepsPerRun; ++i) plain->Step(Time::fixedDeltaTime, velocityIterations, positionIterations);
    const After after = Measure(*plain);
    plain = CopyWorld(scene.box2d());
    int steps = 0;
    for (auto _ : state) {
        if (++steps > kStepsPerRun) {
            state.PauseTiming();
            scene.Restart();
            plain = CopyWorld(scene.box2d());
            steps = 1;
            state.ResumeTiming();
        }
        plain->Step(Time::fixedDeltaTime, velocityIterations, positionIterations);
    }
    Report(state, after);
}
BENCHMARK(BM_PlainBox2DStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Plain Box2D stepping the game's own world, contact history and all, with the game's listener
// taken off: the same bodies, shapes, chains and contacts as the game's step starts from, so any
// difference left is what the game does around Box2D.
void BM_PlainBox2DOnTheGamesWorld(benchmark::State& state) {
    GameScene scene(Carved(state));
    const int velocityIterations = Physics2D::world().velocityIterations;
    const int positionIterations = Physics2D::world().positionIterations;
    const auto unhook = [&] { scene.box2d().SetContactListener(nullptr); };
    unhook();
    for (int i = 0; i < kStepsPerRun; ++i) scene.box2d().Step(Time::fixedDeltaTime, velocityIterations, positionIterations);
    const After after = Measure(scene.box2d());
    scene.Restart();
    unhook();
    int steps = 0;
    for (auto _ : state) {
        if (++steps > kStepsPerRun) {
            state.PauseTiming();
            scene.Restart();
            unhook();
            steps = 1;
            state.ResumeTiming();
        }
        scene.box2d().Step(Time::fixedDeltaTime, velocityIterations, positionIterations);
    }
    Report(state, after);
}
BENCHMARK(BM_PlainBox2DOnTheGamesWorld)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
