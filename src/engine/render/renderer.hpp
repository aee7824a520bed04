#pragma once
#include <string>

#include "engine/core/math.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Sprite;

/// Draws the world (under the main camera) and then every canvas onto the logical 1080 x 1920
/// screen: into a resizable window, or offscreen for screenshots of headless runs.
class Renderer {
public:
    static constexpr int kLogicalWidth = 1080;
    static constexpr int kLogicalHeight = 1920;

    /// Opens a window of `width` x `height` real pixels; false (with a log line) without a display.
    /// `acceptInvisible` takes a video driver that draws nowhere (tests of the window loop).
    static bool OpenWindow(const std::string& title, int width, int height, bool acceptInvisible = false);
    /// Opens an offscreen target of the logical size (software rendering).
    static bool OpenOffscreen();
    static bool isOpen();
    static bool hasWindow();
    static void Close();

    /// Draws the current frame into the target.
    static void Render();
    /// Shows the drawn frame in the window.
    static void Present();
    /// What was last drawn, opaque RGBA32 (the caller frees it); null with a log line on failure.
    static SDL_Surface* Capture();
    /// Writes what was last drawn as a PNG; false with a log line on failure.
    static bool SavePng(const std::string& path);
    /// Converts a mouse event position (SDL gives logical pixels, y down) to screen coordinates (y up).
    static Vector2 WindowToLogical(float logicalX, float logicalY);
    /// Converts a touch event position (SDL gives 0..1 over the logical screen, y down) likewise.
    static Vector2 TouchToLogical(float nx, float ny);

    static void ForgetSprite(const Sprite* sprite);
    static SDL_Window* window();
    static SDL_Renderer* sdl();
    /// Draw calls of the last frame (for benchmarks).
    static int lastDrawCalls();
};

} // namespace engine
