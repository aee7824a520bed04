/*
 * Fills one table of SDL_mixer function pointers on first use and hands the same table to every
 * caller. Desktop builds look the symbols up in a shared library, while Emscripten builds take
 * their addresses directly.
 */
#include "engine/audio/sdl_mixer/sdl_mixer_library.hpp"

#include "engine/core/shared_library.hpp"

namespace engine {

const SdlMixerLibrary* SdlMixerLibrary::Get(std::string& error) {
    static SdlMixerLibrary functions;
    static bool tried = false, found = false;
    static std::string failure;
    // Set before the attempt, so a failure is final and the library is not searched for again.
    if (!tried) {
        tried = true;
#ifdef __EMSCRIPTEN__
// The comma expression yields true, so both builds share the && chain below, which stops at the
// first missing function.
#define LINKMOJI_MIXER_FUNCTION(field, symbol) (functions.field = &symbol, true)
#else
        static SharedLibrary library;
#define LINKMOJI_MIXER_FUNCTION(field, symbol) library.Find(#symbol, functions.field, failure)
        found = library.Open("libSDL2_mixer-2.0.so.0", failure);
        if (found)
#endif
            found = LINKMOJI_MIXER_FUNCTION(OpenAudio, Mix_OpenAudio) && LINKMOJI_MIXER_FUNCTION(QuerySpec, Mix_QuerySpec) &&
                    LINKMOJI_MIXER_FUNCTION(CloseAudio, Mix_CloseAudio) &&
                    LINKMOJI_MIXER_FUNCTION(AllocateChannels, Mix_AllocateChannels) &&
                    LINKMOJI_MIXER_FUNCTION(QuickLoad_RAW, Mix_QuickLoad_RAW) &&
                    LINKMOJI_MIXER_FUNCTION(FreeChunk, Mix_FreeChunk) &&
                    LINKMOJI_MIXER_FUNCTION(GroupAvailable, Mix_GroupAvailable) &&
                    LINKMOJI_MIXER_FUNCTION(Playing, Mix_Playing) && LINKMOJI_MIXER_FUNCTION(Volume, Mix_Volume) &&
                    LINKMOJI_MIXER_FUNCTION(PlayChannelTimed, Mix_PlayChannelTimed) &&
                    LINKMOJI_MIXER_FUNCTION(HaltChannel, Mix_HaltChannel);
#undef LINKMOJI_MIXER_FUNCTION
    }
    // The reason is kept in a static, so later callers receive it too.
    if (!found) error = failure;
    return found ? &functions : nullptr;
}

} // namespace engine
