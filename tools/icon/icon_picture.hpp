#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace icon {

/// RGBA pixels, 8 bits a channel, straight (not premultiplied) alpha, rows top to bottom.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Draws the application icon with the game's own renderer, fonts and colours.
class IconPicture {
public:
    /// The full-size picture (IconLayout::kSize square) with transparent corners; empty on failure
    /// (the reason is in `error`).
    static Pixels Render(std::string& error);
    /// An area-averaged smaller copy; colour is averaged by coverage so transparent corners leave no fringe.
    static Pixels Downscale(const Pixels& source, int size);
    static bool WritePng(const Pixels& picture, const std::string& path, std::string& error);
};

} // namespace icon
