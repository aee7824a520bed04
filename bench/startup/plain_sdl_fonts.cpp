// The floor the game's start is measured against: a plain SDL2 + SDL_ttf program that starts SDL
// and its font library and opens the fonts the game opens before its first headless frame (the
// colour emoji font at its bitmap strike; with --ui, the two UI fonts too), then says so on its
// standard output, as the game does with --trace-startup.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

namespace {
TTF_Font* OpenFirst(const char* const* paths, int size) {
    for (; *paths; ++paths)
        if (TTF_Font* f = TTF_OpenFont(*paths, size)) return f;
    return nullptr;
}
} // namespace

int main(int argc, char** argv) {
    const bool ui = argc > 1 && std::strcmp(argv[1], "--ui") == 0;
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "plain_sdl_fonts: %s\n", SDL_GetError());
        return 1;
    }
    static const char* const kEmoji[] = {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                         "/usr/share/fonts/noto/NotoColorEmoji.ttf", nullptr};
    static const char* const kRegular[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                                           "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
                                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr};
    static const char* const kBold[] = {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                                        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr};
    TTF_Font* fonts[3] = {OpenFirst(kEmoji, 109), ui ? OpenFirst(kRegular, 48) : nullptr,
                          ui ? OpenFirst(kBold, 48) : nullptr};
    if (!fonts[0]) {
        std::fprintf(stderr, "plain_sdl_fonts: no colour emoji font\n");
        return 1;
    }
    std::printf("fonts open\n");
    std::fflush(stdout);
    for (TTF_Font* f : fonts)
        if (f) TTF_CloseFont(f);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
