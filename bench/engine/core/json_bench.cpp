/*
 * Times the way from about a megabyte of JSON text to typed records; the text is built once, and
 * each iteration both parses it and converts the result.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/resources.hpp"

namespace {

struct LevelRecord {
    int ID = 0;
    std::string Name;
    std::vector<std::string> Pictures;
    std::vector<int> Order;
    float Weight = 0;
};
// The member names double as the JSON keys, so they must match those written by MakeContent: a key
// that is missing leaves the default value and raises no error.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelRecord, ID, Name, Pictures, Order, Weight)

// About 1 MB of level-like records.
std::string MakeContent() {
    std::string s = "[";
    // The size is tested before each record, so the text ends just past the limit with a whole
    // record.
    for (int i = 0; s.size() < 1'000'000; ++i) {
        if (i) s += ",";
        s += R"({"ID":)" + std::to_string(i) + R"(,"Name":"level )" + std::to_string(i) +
             R"(","Pictures":["🍎","🐶","🦴","🌧️","☂️","🧑‍🍳"],"Order":[0,1,2,3,4,5,6,7,8,9],"Weight":0.5})";
    }
    return s + "]";
}

void BM_JsonLoad1MB(benchmark::State& state) {
    std::string text = MakeContent();
    for (auto _ : state) {
        auto j = engine::Resources::ParseJson(text, "bench.json");
        auto records = engine::Resources::FromJson<std::vector<LevelRecord>>(j, "bench.json");
        benchmark::DoNotOptimize(records.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonLoad1MB)->Unit(benchmark::kMillisecond);

} // namespace
