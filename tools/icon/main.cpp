// Draws the application icon (two emoji linked by a line) at the sizes a Linux desktop looks for,
// and the 192 and 512 pixel ones a browser wants to install the web version.
#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/renderer.hpp"
#include "icon_picture.hpp"
#include "icon_svg.hpp"

namespace {

int Usage() {
    std::fputs("usage: linkmoji_icon [--out DIR]\n"
               "  writes DIR/<size>/linkmoji.png for 48, 128, 192, 256 and 512 pixels and DIR/scalable/linkmoji.svg\n"
               "  (default DIR: the source tree's data/icons)\n",
               stderr);
    return 2;
}

// Prints the reason, takes down the renderer, the fonts and SDL in the same order as the normal
// end of main, and returns 1 so that a caller can write `return Fail(...)`. Usage returns 2 and
// skips the teardown, since main calls it before anything is rendered.
int Fail(const std::string& message) {
    std::fprintf(stderr, "linkmoji_icon: %s\n", message.c_str());
    engine::Renderer::Close();
    engine::Fonts::Shutdown();
    SDL_Quit();
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = LINKMOJI_ICON_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An `--out` with no directory after it fails this test and ends in the usage text, like
        // an unknown argument.
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            return Usage();
    }
    std::string error;
    // Rendered once; each PNG below is scaled down from this one picture, not from the next larger
    // size.
    icon::Pixels full = icon::IconPicture::Render(error);
    if (full.rgba.empty()) return Fail(error);
    for (int size : {48, 128, 192, 256, 512}) {
        std::filesystem::path dir = out / (std::to_string(size) + "x" + std::to_string(size));
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // A directory that already exists leaves `ec` clear, so a second run gets past this and
        // writes to the same paths.
        if (ec) return Fail("cannot create " + dir.string() + ": " + ec.message());
        if (!icon::IconPicture::WritePng(icon::IconPicture::Downscale(full, size), (dir / "linkmoji.png").string(),
                                         error))
            return Fail(error);
    }
    std::string svg = icon::IconSvg::Make(error);
    if (svg.empty()) return Fail(error);
    std::filesystem::path dir = out / "scalable";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::ofstream file(dir / "linkmoji.svg", std::ios::binary);
    file << svg;
    // Also catches a directory that could not be made: the stream then fails to open, and the
    // write leaves it in a failed state.
    if (!file) return Fail("cannot write " + (dir / "linkmoji.svg").string());
    file.close();
    std::printf("icons written to %s\n", out.string().c_str());
    engine::Renderer::Close();
    engine::Fonts::Shutdown();
    SDL_Quit();
    return 0;
}
