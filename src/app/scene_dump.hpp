#pragma once
#include <string>

namespace app {

/// Every object of the running game in hierarchy order as JSON: path, active flags, text,
/// colour and interactable flag where the object has them, and a physics body's position and
/// rotation ("body": [x, y, degrees]). A UI object's "rect" is [x, y, w, h] in logical pixels
/// from the top-left corner, y down (a button's is its hit area, "hittable" false when it has
/// none, "bounds" its own rectangle where that differs); a shown text's "fontSize" is the size it is drawn at and "textBox" [x, y, w, h]
/// the box its laid-out lines take on the screen (same units), "bold" its weight and "covered" true when an image
/// drawn after it hides it whole. Same world, same text.
std::string DumpScene();

} // namespace app
