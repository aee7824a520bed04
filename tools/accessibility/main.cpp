// linkmoji_accessibility: the readability, target, colour and flash rules as a program, for a
// dump and screenshot taken from outside (`linkmoji --dump-scene d.json --screenshot s.png`).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "flash_check.hpp"
#include "palette_check.hpp"
#include "screen_check.hpp"

namespace {

using accessibility::Picture;

int Usage() {
    std::fputs("usage: linkmoji_accessibility screen DUMP.json [SHOT.png]\n"
               "       linkmoji_accessibility palette NAME=#RRGGBB NAME=#RRGGBB ...\n"
               "       linkmoji_accessibility flash [--fps N] FRAME.png FRAME.png ...\n",
               stderr);
    // Exit status 2 means the arguments or an input file could not be used, which keeps it apart
    // from 1, a check that found faults.
    return 2;
}

std::shared_ptr<SDL_Surface> Load(const char* file) {
    SDL_Surface* raw = IMG_Load(file);
    if (!raw) return nullptr;
    // RGBA32 fixes the byte order in memory as R, G, B, A on any machine, which the checks rely on
    // when they index pixels. A failed conversion leaves a null pointer, which callers treat like
    // an unreadable file.
    std::shared_ptr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(raw);
    return rgba;
}

// The picture only borrows the pixels, so the surface has to outlive it.
Picture PictureOf(SDL_Surface& s) {
    return {static_cast<const std::uint8_t*>(s.pixels), s.w, s.h, s.pitch};
}

int Report(const std::vector<std::string>& faults) {
    for (const auto& f : faults) std::printf("%s\n", f.c_str());
    std::printf("%zu fault%s\n", faults.size(), faults.size() == 1 ? "" : "s");
    return faults.empty() ? 0 : 1;
}

int Screen(int argc, char** argv) {
    if (argc < 3 || argc > 4) return Usage();
    std::ifstream in(argv[2]);
    nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    // Parsing runs with exceptions off, so malformed text arrives here as a discarded value. JSON
    // that is not an object fails the contains test.
    if (!in || dump.is_discarded() || !dump.contains("objects")) {
        std::fprintf(stderr, "linkmoji_accessibility: %s is no scene dump\n", argv[2]);
        return 2;
    }
    std::shared_ptr<SDL_Surface> shot;
    // The screenshot is optional, but one that is named and cannot be loaded ends the run instead
    // of being skipped.
    if (argc == 4 && !(shot = Load(argv[3]))) {
        std::fprintf(stderr, "linkmoji_accessibility: cannot read %s: %s\n", argv[3], IMG_GetError());
        return 2;
    }
    const accessibility::ScreenCheck check(std::move(dump));
    Picture picture;
    if (shot) picture = PictureOf(*shot);
    return Report(check.All(shot ? &picture : nullptr));
}

int Palette(int argc, char** argv) {
    std::vector<accessibility::PaletteCheck::Entry> colours;
    for (int i = 2; i < argc; ++i) {
        const char* eq = std::strchr(argv[i], '=');
        accessibility::Rgb c;
        if (!eq || !accessibility::ColourMetrics::FromHex(eq + 1, c)) {
            std::fprintf(stderr, "linkmoji_accessibility: %s is not NAME=#RRGGBB\n", argv[i]);
            return 2;
        }
        // The name is what stands before the first equals sign: "ink=#102030" gives "ink".
        colours.push_back({std::string(argv[i], size_t(eq - argv[i])), c});
    }
    if (colours.size() < 2) return Usage();
    return Report(accessibility::PaletteCheck::Check("palette", colours));
}

int Flash(int argc, char** argv) {
    double fps = 60;
    int first = 2;
    // Requiring more than three arguments makes sure argv[3] exists. Text that is no number turns
    // into 0 and is rejected by the check on fps below.
    if (argc > 3 && std::strcmp(argv[2], "--fps") == 0) {
        fps = std::atof(argv[3]);
        first = 4;
    }
    if (fps <= 0 || argc - first < 2) return Usage();
    std::unique_ptr<accessibility::FlashCheck> check;
    for (int i = first; i < argc; ++i) {
        auto frame = Load(argv[i]);
        if (!frame) {
            std::fprintf(stderr, "linkmoji_accessibility: cannot read %s: %s\n", argv[i], IMG_GetError());
            return 2;
        }
        // The first frame sets the size for the whole run, and 1 / fps the spacing: 60 gives about
        // 0.0167 s. Frames are loaded one at a time, so a long recording is never held in memory
        // whole.
        if (!check) check = std::make_unique<accessibility::FlashCheck>(frame->w, frame->h, 1 / fps);
        check->AddFrame(static_cast<const std::uint8_t*>(frame->pixels), frame->pitch);
    }
    // At least two frames were required above, so the check exists by now.
    std::printf("%s\n", check->Summary().c_str());
    return check->Passes() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string what = argv[1];
    if (what == "screen") return Screen(argc, argv);
    if (what == "palette") return Palette(argc, argv);
    if (what == "flash") return Flash(argc, argv);
    return Usage();
}
