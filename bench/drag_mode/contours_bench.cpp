// The ground rebuild against OpenCV's findContours on the same density grids, in one run. OpenCV
// gets its best case: the grid already thresholded into a binary image, outlines only, no
// triangles and no collider paths. Built only where Debian's OpenCV is installed. Compare the
// "fastest" rows of a run with repetitions, interleaved:
//   drag_contours_bench --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
//       --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

#include "drag_mode/terrain/density_map.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"

namespace {
using game::DensityMap;
using game::TerrainMesher;

constexpr float kSpacing = 0.1f;

// On a shared, busy machine the quickest of several repetitions is the fairest figure for both.
double Fastest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Two grids: cut once through the middle (one round hole), and carved by a long stroke of 40
// cuts (notches and holes across the region, as a player's digging leaves it).
DensityMap Carved(int n, bool strokes) {
    DensityMap map(n, n, kSpacing);
    map.SetOrigin({-(n - 1) * kSpacing / 2, -(n - 1) * kSpacing / 2});
    map.FillSolidWithMargin();
    if (!strokes) {
        map.CutCircle({0, 0}, n * kSpacing / 4);
        return map;
    }
    const float half = n * kSpacing / 2;
    for (int i = 0; i < 40; ++i) {
        const float t = float(i) / 40;
        map.CutCircle({-half + 2 * half * t, (i % 2 ? 0.3f : -0.3f) * half}, half / 10);
    }
    return map;
}

DensityMap Grid(const benchmark::State& state) { return Carved(int(state.range(0)), state.range(1) != 0); }

void BM_OurRebuild(benchmark::State& state) {
    const DensityMap map = Grid(state);
    TerrainMesher mesher;
    mesher.GenerateMesh(map, kSpacing);
    for (auto _ : state) {
        mesher.GenerateMesh(map, kSpacing);
        benchmark::DoNotOptimize(mesher.pathPoints().data());
    }
    state.counters["outlines"] = mesher.outlineCount();
}
BENCHMARK(BM_OurRebuild)->ArgsProduct({{64, 256}, {0, 1}})->ArgNames({"n", "strokes"})->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

void BM_OpenCvFindContours(benchmark::State& state) {
    const int n = int(state.range(0));
    const DensityMap map = Grid(state);
    cv::Mat binary(n, n, CV_8UC1);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) binary.at<uint8_t>(y, x) = map.at(x, y) >= TerrainMesher::isoLevel ? 255 : 0;
    std::vector<std::vector<cv::Point>> contours;
    for (auto _ : state) {
        contours.clear();
        cv::findContours(binary, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
        benchmark::DoNotOptimize(contours.data());
    }
    state.counters["outlines"] = double(contours.size());
}
BENCHMARK(BM_OpenCvFindContours)->ArgsProduct({{64, 256}, {0, 1}})->ArgNames({"n", "strokes"})->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

// From the same float densities: threshold at the iso level into a binary image, then the outlines.
void BM_OpenCvThresholdAndFindContours(benchmark::State& state) {
    const int n = int(state.range(0));
    const DensityMap map = Grid(state);
    // The grid is stored x-major, so as an image it is transposed; outlines are the same shapes.
    const cv::Mat densities(n, n, CV_32FC1, const_cast<float*>(map.values().data()));
    cv::Mat solid, binary;
    std::vector<std::vector<cv::Point>> contours;
    for (auto _ : state) {
        cv::threshold(densities, solid, TerrainMesher::isoLevel - 1e-6, 255, cv::THRESH_BINARY);
        solid.convertTo(binary, CV_8UC1);
        contours.clear();
        cv::findContours(binary, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
        benchmark::DoNotOptimize(contours.data());
    }
    state.counters["outlines"] = double(contours.size());
}
BENCHMARK(BM_OpenCvThresholdAndFindContours)->ArgsProduct({{64, 256}, {0, 1}})->ArgNames({"n", "strokes"})->Unit(benchmark::kMicrosecond)->ComputeStatistics("fastest", Fastest);

} // namespace

BENCHMARK_MAIN();
