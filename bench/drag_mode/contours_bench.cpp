// The ground rebuild against OpenCV's findContours on the same density grids, in one run: ours
// from the densities to everything a frame needs (outlines, collider paths, the mesh to draw);
// OpenCV thresholding the same floats and finding the outlines, and, its best case, finding the
// outlines of a grid already thresholded into a binary image (no triangles, no collider paths).
// Built only where Debian's OpenCV is installed. The machine is shared, so compare within one run,
// pinned to one core, from the fastest of interleaved repetitions; the table at the end gives the
// ratios:
//   taskset -c 3 drag_contours_bench --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
//       --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "drag_mode/terrain/density_map.hpp"
#include "drag_mode/terrain/terrain_mesher.hpp"

namespace {
using game::DensityMap;
using game::TerrainMesher;

constexpr float kSpacing = 0.1f;
const std::vector<int64_t> kSizes{32, 64, 128, 256, 512};

// On a shared, busy machine the quickest of several repetitions is the fairest figure for both.
double Fastest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Three grids: cut once through the middle (one round hole); carved by a long stroke of 40 cuts
// across the region (notches and holes, as a player's digging leaves it); and a channel of 60
// cuts from corner to corner, whose edges run across the squares so that no straight run helps.
enum Shape : int { kCutOnce = 0, kStroke = 1, kDiagonal = 2 };
const char* const kShapeNames[] = {"cut once", "40-cut stroke", "60-cut diagonal"};

DensityMap Carved(int n, int shape) {
    DensityMap map(n, n, kSpacing);
    map.SetOrigin({-(n - 1) * kSpacing / 2, -(n - 1) * kSpacing / 2});
    map.FillSolidWithMargin();
    const float half = n * kSpacing / 2;
    if (shape == kCutOnce) {
        map.CutCircle({0, 0}, n * kSpacing / 4);
    } else if (shape == kStroke) {
        for (int i = 0; i < 40; ++i) {
            const float t = float(i) / 40;
            map.CutCircle({-half + 2 * half * t, (i % 2 ? 0.3f : -0.3f) * half}, half / 10);
        }
    } else {
        // Alternately either side of the diagonal, so its edges wave.
        for (int i = 0; i < 60; ++i) {
            const float t = -0.9f + 1.8f * (float(i) + 0.5f) / 60, side = (i % 2 ? 0.06f : -0.06f) * half;
            map.CutCircle({t * half + side, t * half - side}, half / 12);
        }
    }
    return map;
}

DensityMap Grid(const benchmark::State& state) { return Carved(int(state.range(1)), int(state.range(0))); }

void Shapes(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{kCutOnce, kStroke, kDiagonal}, kSizes})
        ->ArgNames({"shape", "n"})
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("fastest", Fastest);
}

void BM_OurRebuild(benchmark::State& state) {
    const DensityMap map = Grid(state);
    TerrainMesher mesher;
    mesher.GenerateMesh(map, kSpacing);
    for (auto _ : state) {
        mesher.GenerateMesh(map, kSpacing);
        benchmark::DoNotOptimize(mesher.pathPoints().data());
        benchmark::DoNotOptimize(mesher.renderTriangles().data());
    }
    state.counters["outlines"] = mesher.outlineCount();
}
BENCHMARK(BM_OurRebuild)->Apply(Shapes);

// From the same float densities: solid from the iso level up into a binary image, then the
// outlines. The grid is stored x-major, so as an image it is transposed; the outlines are the
// same shapes.
void BM_OpenCvThresholdAndFindContours(benchmark::State& state) {
    const int n = int(state.range(1));
    const DensityMap map = Grid(state);
    const cv::Mat densities(n, n, CV_32FC1, const_cast<float*>(map.values().data()));
    cv::Mat binary;
    std::vector<std::vector<cv::Point>> contours;
    for (auto _ : state) {
        // One pass straight to bytes (255 where >= the iso level), OpenCV's quickest threshold
        // of floats into an image findContours takes.
        cv::compare(densities, TerrainMesher::isoLevel, binary, cv::CMP_GE);
        contours.clear();
        cv::findContours(binary, contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
        benchmark::DoNotOptimize(contours.data());
    }
    state.counters["outlines"] = double(contours.size());
}
BENCHMARK(BM_OpenCvThresholdAndFindContours)->Apply(Shapes);

void BM_OpenCvFindContours(benchmark::State& state) {
    const int n = int(state.range(1));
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
BENCHMARK(BM_OpenCvFindContours)->Apply(Shapes);

// The console output as usual, and at the end one table: per shape and size the fastest CPU
// time of each contender and our ratio to each OpenCV row.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only, so the output piped to a file or a script stays plain text.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "fastest") continue;
            Entry& e = m_entries[{run.run_name.function_name, run.run_name.args}];
            const double us = run.GetAdjustedCPUTime();
            e.fastest = e.fastest < 0 ? us : std::min(e.fastest, us);
            if (auto c = run.counters.find("outlines"); c != run.counters.end()) e.outlines = int(c->second.value);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nfastest CPU time, us        %9s %9s %9s   %-16s %-16s outlines\n", "ours", "cv float", "cv bin",
                    "ours/cv float", "ours/cv binary");
        for (int shape = kCutOnce; shape <= kDiagonal; ++shape)
            for (const int64_t n : kSizes) {
                const std::string args = "shape:" + std::to_string(shape) + "/n:" + std::to_string(n);
                const Entry* ours = Find("BM_OurRebuild", args);
                const Entry* floats = Find("BM_OpenCvThresholdAndFindContours", args);
                const Entry* binary = Find("BM_OpenCvFindContours", args);
                if (!ours || !floats || !binary) continue;
                char size[32];
                std::snprintf(size, sizeof size, "%lldx%lld", static_cast<long long>(n), static_cast<long long>(n));
                std::printf("%-16s %-10s %9.2f %9.2f %9.2f   %-16.2f %-16.2f %d / %d\n", kShapeNames[shape], size,
                            ours->fastest, floats->fastest, binary->fastest, ours->fastest / floats->fastest,
                            ours->fastest / binary->fastest, ours->outlines, floats->outlines);
            }
        std::fflush(stdout);
    }

private:
    struct Entry {
        double fastest = -1;
        int outlines = -1;
    };
    const Entry* Find(const std::string& function, const std::string& args) const {
        const auto it = m_entries.find({function, args});
        return it == m_entries.end() || it->second.fastest <= 0 ? nullptr : &it->second;
    }
    std::map<std::pair<std::string, std::string>, Entry> m_entries;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
