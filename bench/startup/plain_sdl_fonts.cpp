// The floor the game's start is measured against: a plain SDL2 + SDL_ttf program that does what
// the game's first headless frame needs of those libraries and no more. It starts SDL and its font
// library, opens the colour emoji font at its bitmap strike (the only font the game opens before
// its first frame: its texts are laid out when first drawn) and draws the four emoji pictures the
// splash scene makes before that frame (the two of its logo, the privacy screen's and the exit
// dialog's), then says so on its standard output, as the game does with --trace-startup.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <initializer_list>

namespace {
constexpr int kEmojiStrike = 109;
} // namespace

int main() {
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "plain_sdl_fonts: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* emoji = nullptr;
    for (const char* path : {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "/usr/share/fonts/noto/NotoColorEmoji.ttf"})
        if ((emoji = TTF_OpenFont(path, kEmojiStrike))) break;
    if (!emoji) {
        std::fprintf(stderr, "plain_sdl_fonts: no colour emoji font\n");
        return 1;
    }
    SDL_Surface* drawn[4] = {};
    const char* pictures[4] = {"\U0001F436", "\U0001F9B4", "\U0001F512", "\U0001F44B"};
    for (int i = 0; i < 4; ++i) {
        drawn[i] = TTF_RenderUTF8_Blended(emoji, pictures[i], SDL_Color{255, 255, 255, 255});
        if (!drawn[i]) {
            std::fprintf(stderr, "plain_sdl_fonts: cannot draw an emoji: %s\n", TTF_GetError());
            return 1;
        }
    }
    std::printf("first frame\n");
    std::fflush(stdout);
    for (SDL_Surface* s : drawn) SDL_FreeSurface(s);
    TTF_CloseFont(emoji);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
