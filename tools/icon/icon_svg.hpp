#pragma once
#include <string>

namespace icon {

/// The scalable icon: plate, shadows, tiles and the link line as vector shapes, each emoji as the
/// colour font's own bitmap embedded as a PNG (the colour emoji font has no outlines to trace).
class IconSvg {
public:
    /// The SVG text; empty when an emoji cannot be rendered (the reason is in `error`).
    static std::string Make(std::string& error);
};

} // namespace icon
