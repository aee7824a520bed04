/*
 * Starts a ProgramRun and, unless Start already gives an exit code, hands it to RunMainLoop.
 */
#include "app/runner.hpp"

#include <memory>

#include "app/main_loop.hpp"
#include "app/program_run.hpp"

namespace app {

int Run(const RunOptions& o) {
    auto run = std::make_unique<ProgramRun>(o);
    if (auto code = run->Start()) return *code;
    return RunMainLoop(std::move(run));
}

} // namespace app
