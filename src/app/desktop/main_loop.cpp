/*
 * Drives one program run tick by tick, then returns its final result.
 */
#include "app/main_loop.hpp"

namespace app {

int RunMainLoop(std::unique_ptr<ProgramRun> run) {
    while (run->NextTick()) run->StepTick();
    return run->Finish();
}

} // namespace app
