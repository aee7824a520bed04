// Ground carving: the rebuild of one region after a cut, and one frame of the carving tool over
// three regions. Heap allocations made through operator new are counted and reported per
// iteration ("allocs").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "drag_mode/terrain/density_map.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"
#include "engine/physics/physics_world.hpp"

namespace {
size_t g_allocations = 0;
}

// The replaced global operators below pair malloc with free themselves; the compiler cannot see
// that through inlining and would warn at every delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

using engine::Vector2;
using game::DensityMap;
using game::TerrainMesher;

constexpr float kSpacing = 0.1f;

DensityMap FreshRegion(int nx, int ny, float spacing, Vector2 centre = {}) {
    DensityMap map(nx, ny, spacing);
    map.SetOrigin({centre.x - (nx - 1) * spacing / 2, centre.y - (ny - 1) * spacing / 2});
    map.FillSolidWithMargin();
    return map;
}

void Report(benchmark::State& state, size_t allocations, const TerrainMesher& m, int nodes) {
    state.counters["allocs"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["nodes"] = nodes;
    state.counters["vertices"] = double(m.vertices().size());
    state.counters["outlines"] = m.outlineCount();
    state.counters["triangles"] = m.triangleCount();
    state.counters["drawn_triangles"] = m.renderTriangleCount();
    state.counters["ns_per_node"] =
        benchmark::Counter(double(nodes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}

// Rebuilds an n x n region again and again after one warm-up rebuild, counting allocations.
void MeasureRebuilds(benchmark::State& state, const DensityMap& map, int n) {
    TerrainMesher mesher;
    mesher.GenerateMesh(map, kSpacing);
    const size_t before = g_allocations;
    for (auto _ : state) {
        mesher.GenerateMesh(map, kSpacing);
        benchmark::DoNotOptimize(mesher.pathPoints().data());
    }
    Report(state, g_allocations - before, mesher, n * n);
}

// A whole rebuild (surface mesh, outlines, wall band and collider paths) of an n x n region
// carved once through the middle.
void BM_RebuildAfterOneCut(benchmark::State& state) {
    const int n = int(state.range(0));
    DensityMap map = FreshRegion(n, n, kSpacing);
    map.CutCircle({0, 0}, n * kSpacing / 4);
    MeasureRebuilds(state, map, n);
}
BENCHMARK(BM_RebuildAfterOneCut)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

// The same region carved by a long stroke: many holes and notches, so outlines dominate more.
void BM_RebuildAfterStrokes(benchmark::State& state) {
    const int n = int(state.range(0));
    DensityMap map = FreshRegion(n, n, kSpacing);
    const float half = n * kSpacing / 2;
    for (int i = 0; i < 40; ++i) {
        const float t = float(i) / 40;
        map.CutCircle({-half + 2 * half * t, (i % 2 ? 0.3f : -0.3f) * half}, half / 10);
    }
    MeasureRebuilds(state, map, n);
}
BENCHMARK(BM_RebuildAfterStrokes)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

// Three stacked regions of 56 x 40 nodes (5.6 x 4 world units each) and a tool of radius 0.5
// moving 0.02 units a frame along a zig-zag over them. Each frame cuts all three and rebuilds the
// ones the cut changed; with colliders the new paths also go to a physics polygon collider each,
// and a physics step turns them into chain loops.
struct Level {
    static constexpr int kWidth = 56, kHeight = 40, kRegions = 3;
    std::vector<DensityMap> maps;
    std::vector<TerrainMesher> meshers;
    std::vector<Vector2> centres;
    engine::PhysicsWorld physics;
    std::vector<engine::ColliderHandle> colliders;

    Level() {
        for (int r = 0; r < kRegions; ++r) {
            centres.push_back({0, -4.0f * float(r)});
            maps.push_back(FreshRegion(kWidth, kHeight, kSpacing, centres.back()));
            meshers.emplace_back();
            engine::BodyDef bd;
            bd.type = engine::RigidbodyType2D::Static;
            bd.position = centres.back();
            colliders.push_back(physics.AddPolygon(physics.CreateBody(bd)));
        }
        Reset();
    }
    void Reset() {
        for (int r = 0; r < kRegions; ++r) {
            maps[size_t(r)].FillSolidWithMargin();
            meshers[size_t(r)].GenerateMesh(maps[size_t(r)], kSpacing);
        }
    }
    // Tool position at frame f: sweeps across, stepping down 0.3 units per sweep, from the top of
    // the first region to the bottom of the last.
    static Vector2 Tool(int f) {
        const float step = 0.02f, width = 5.0f;
        const int perSweep = int(width / step);
        const int sweep = f / perSweep, along = f % perSweep;
        const float x = (sweep % 2 ? width / 2 - along * step : -width / 2 + along * step);
        return {x, 1.8f - 0.3f * float(sweep) - 0.3f * float(along) / float(perSweep)};
    }
    static int Frames() { return int(5.0f / 0.02f) * 38; }
};

void CutterFrames(benchmark::State& state, bool withColliders) {
    Level level;
    int frame = 0, rebuilds = 0, frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        if (frame == Level::Frames()) {
            state.PauseTiming();
            level.Reset();
            frame = 0;
            state.ResumeTiming();
        }
        const Vector2 tool = Level::Tool(frame++);
        const size_t before = g_allocations;
        for (int r = 0; r < Level::kRegions; ++r) {
            if (!level.maps[size_t(r)].CutCircle(tool, 0.5f)) continue;
            TerrainMesher& m = level.meshers[size_t(r)];
            m.GenerateMesh(level.maps[size_t(r)], kSpacing);
            ++rebuilds;
            if (withColliders) level.physics.SetPaths(level.colliders[size_t(r)], m.pathPoints(), m.pathOffsets());
        }
        // The new paths become chain loops at the next physics step.
        if (withColliders) level.physics.Step();
        allocations += g_allocations - before;
        ++frames;
    }
    state.counters["rebuilds_per_frame"] = double(rebuilds) / std::max(frames, 1);
    state.counters["allocs"] = double(allocations) / std::max(frames, 1);
}

void BM_CutterFrameThreeRegions(benchmark::State& state) { CutterFrames(state, false); }
BENCHMARK(BM_CutterFrameThreeRegions)->Unit(benchmark::kMicrosecond);

void BM_CutterFrameThreeRegionsWithColliders(benchmark::State& state) { CutterFrames(state, true); }
BENCHMARK(BM_CutterFrameThreeRegionsWithColliders)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
