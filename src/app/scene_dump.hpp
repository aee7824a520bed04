#pragma once
#include <string>

namespace app {

/// Every object of the running game in hierarchy order as JSON: path, active flags, text,
/// colour and interactable flag where the object has them, and a physics body's position and
/// rotation ("body": [x, y, degrees]). Same world, same text.
std::string DumpScene();

} // namespace app
