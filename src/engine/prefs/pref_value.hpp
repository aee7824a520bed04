#pragma once
#include <string>
#include <variant>

namespace engine {

/// One stored preference: a 32-bit integer, a float or a string. The kind is part of the value, so
/// a key written as one kind never reads back as another.
using PrefValue = std::variant<int, float, std::string>;

} // namespace engine
