#pragma once
#include "app/program_run.hpp"

namespace app {

/// The run the browser's frame loop is playing; null before it starts and after it ended.
ProgramRun* CurrentRun();

} // namespace app
