#include "app/main_loop.hpp"
#include "app/web/current_run.hpp"
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cstdio>
#include <emscripten.h>

namespace app {
namespace {

// The run lives on the heap: main() returns while the browser goes on calling Frame.
std::unique_ptr<ProgramRun> g_run;
double g_due = -1; // page clock (seconds) at which the next tick is due
bool g_drawn = false;
bool g_wasReplaying = false;
// What the animation frames cost the page (ticks and drawing), for the web benchmark.
struct FrameCost {
    long frames = 0;
    double totalMs = 0, worstMs = 0;
} g_cost;

// The page around the canvas takes the screen's background colour, so the bars beside the
// portrait screen match it as the scenes change it.
void MatchPageColour() {
    static int shown = -1;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const auto byte = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const engine::Color c = cam->backgroundColor;
    const int rgb = byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    if (rgb == shown) return;
    shown = rgb;
    EM_ASM({ if (Module.linkmojiBackground) Module.linkmojiBackground($0); }, rgb);
}

void End() {
    emscripten_cancel_main_loop();
    const int code = g_run->Finish();
    g_run.reset();
    EM_ASM({ if (Module.linkmojiEnded) Module.linkmojiEnded($0); }, code);
}

// One animation frame: the fixed ticks that fell due since the last one (as many as the
// desktop window would catch up, the rest of a stall dropped), then one drawing.
void Frame() {
    constexpr double tick = Session::kTickSeconds;
    const double startedMs = emscripten_get_now();
    const double now = startedMs / 1000.0;
    if (g_due < 0 || now - g_due > tick * Session::kMaxCatchUpTicks) g_due = now;
    int ticks = 0;
    // A quarter tick early still counts: animation frames at 60 a second land a hair before or
    // after each tick, and waiting for the next frame would stutter.
    while (ticks < Session::kMaxCatchUpTicks && g_due <= now + tick / 4) {
        if (!g_run->NextTick()) return End();
        g_run->Tick();
        g_due += tick;
        ++ticks;
    }
    if (ticks == 0) return;
    g_run->session().Draw();
    MatchPageColour();
    const double costMs = emscripten_get_now() - startedMs;
    ++g_cost.frames;
    g_cost.totalMs += costMs;
    g_cost.worstMs = std::max(g_cost.worstMs, costMs);
    if (!g_drawn) {
        g_drawn = true;
        EM_ASM({ if (Module.linkmojiFirstFrame) Module.linkmojiFirstFrame(); });
    }
    const bool replaying = g_run->replaying();
    if (g_wasReplaying && !replaying) EM_ASM({ if (Module.linkmojiReplayDone) Module.linkmojiReplayDone(); });
    g_wasReplaying = replaying;
}

} // namespace

int RunMainLoop(std::unique_ptr<ProgramRun> run) {
    g_run = std::move(run);
    g_wasReplaying = g_run->replaying() || !g_run->options().replayFile.empty();
    // 0: the browser's animation frames; false: main() returns and the page keeps the game.
    emscripten_set_main_loop(Frame, 0, false);
    EM_ASM({ Module.linkmojiRunning = true; });
    return 0;
}

ProgramRun* CurrentRun() { return g_run.get(); }

} // namespace app

extern "C" {

// "frames total-ms worst-ms ticks" since the last reset (a non-zero `reset` starts a new count).
EMSCRIPTEN_KEEPALIVE const char* linkmoji_frame_costs(int reset) {
    static char text[96];
    std::snprintf(text, sizeof text, "%ld %.3f %.3f %d", app::g_cost.frames, app::g_cost.totalMs, app::g_cost.worstMs,
                  app::g_run ? app::g_run->session().ticks() : 0);
    if (reset) app::g_cost = {};
    return text;
}

} // extern "C"
