#pragma once
#include "app/run_options.hpp"

namespace app {

/// The whole program: sets up the store, content, window or headless run, plays a replay,
/// and writes the screenshot and scene dump asked for. Returns the process exit code.
int Run(const RunOptions& options);

/// Length of a headless frame, seconds (the virtual clock's step).
inline constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

} // namespace app
