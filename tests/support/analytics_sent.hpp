#pragma once
#include <string>
#include <vector>

namespace testing_support {

/// "status name" of every progression event the analytics services have received this run,
/// everything still queued sent first.
std::vector<std::string> ProgressionSent();

} // namespace testing_support
