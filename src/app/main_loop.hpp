#pragma once
#include <memory>

#include "app/program_run.hpp"

namespace app {

/// Drives a started run to its end with the platform's frame loop. The desktop loop steps
/// ticks back to back (the window waits for each tick's time) and returns the exit code; the
/// browser's runs from its animation frames, keeps the run alive past main() and returns at once.
int RunMainLoop(std::unique_ptr<ProgramRun> run);

} // namespace app
