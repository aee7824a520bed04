/*
 * Measures one World step over a large UI scene, first without input and then with the pointer
 * moving every frame. Both benchmarks reset the shared World, install the event system, build the
 * same scene and run one untimed step, so that first-frame work stays out of the figure. Each
 * resets the World again when done, leaving no scene behind for the next.
 */
#include <benchmark/benchmark.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/text.hpp"

using namespace engine;

namespace {

class Ticker : public Component {
public:
    int ticks = 0;
    void Start() override { StartCoroutine(Run()); }
    void Update() override { ++ticks; }

private:
    Task Run() {
        // The task never returns, so it stays alive for the whole run. With steps of 1/60 s, the
        // 0.05 s wait comes due about every third frame.
        for (;;) {
            co_await WaitForSeconds{0.05f};
            ++ticks;
        }
    }
};

// A scene of 2,000 UI objects (panels of buttons, images and texts) with 100 running tasks.
void BuildScene() {
    World::Get().Build([] {
        auto& canvas = Canvas::Create("Canvas");
        // Starts at 1 to count the canvas. A full panel adds ten objects, itself and nine items,
        // so the 200th panel starts at 1991 and gets only eight items before the total reaches
        // 2000.
        int made = 1;
        int tasks = 0;
        for (int p = 0; made < 2000; ++p) {
            auto& panel = GameObject::Create("Panel" + std::to_string(p), canvas);
            panel.transform().sizeDelta = {1000, 180};
            panel.AddComponent<Image>();
            ++made;
            for (int i = 0; i < 9 && made < 2000; ++i, ++made) {
                auto& item = GameObject::Create("Item" + std::to_string(i), panel);
                item.transform().sizeDelta = {100, 100};
                item.transform().SetAnchoredPosition({float(i * 110 - 440), 0});
                if (i % 3 == 0) {
                    item.AddComponent<Image>();
                    item.AddComponent<Button>();
                } else if (i % 3 == 1) {
                    item.AddComponent<Text>().text = "x";
                } else {
                    item.AddComponent<Image>().shape = Image::Shape::Circle;
                }
                // At most one ticker per panel, on its second item, so the 100 tasks sit in the
                // first 100 of the 200 panels.
                if (tasks < 100 && i == 1) {
                    item.AddComponent<Ticker>();
                    ++tasks;
                }
            }
        }
    });
}

void BM_HeadlessFrame2000UiObjects100Tasks(benchmark::State& state) {
    Log::SetEcho(false);
    World::Reset();
    EventSystem::Install();
    BuildScene();
    World::Get().Step(1.0f / 60);
    for (auto _ : state) World::Get().Step(1.0f / 60);
    state.counters["objects"] = double(World::Get().objectCount());
    state.counters["tasks"] = double(World::Get().runningTaskCount());
    World::Reset();
}
BENCHMARK(BM_HeadlessFrame2000UiObjects100Tasks)->Unit(benchmark::kMicrosecond);

// The same frame with a pointer move, so the event system hit-tests all 2,000 objects.
void BM_HeadlessFrameWithPointerHitTest(benchmark::State& state) {
    Log::SetEcho(false);
    World::Reset();
    EventSystem::Install();
    BuildScene();
    World::Get().Step(1.0f / 60);
    float x = 0;
    for (auto _ : state) {
        Input::QueuePointerMove({x, 960});
        // Sweeps 0, 7, 14 up to 1001 and then starts again at 0, so the pointer is at a new place
        // in every frame.
        x = x > 1000 ? 0 : x + 7;
        World::Get().Step(1.0f / 60);
    }
    World::Reset();
}
BENCHMARK(BM_HeadlessFrameWithPointerHitTest)->Unit(benchmark::kMicrosecond);

} // namespace
