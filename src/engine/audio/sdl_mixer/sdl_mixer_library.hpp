#pragma once
#include <SDL_mixer.h>

#include <string>

namespace engine {

/// The SDL_mixer functions the sound backend calls. On a desktop the library is loaded when the
/// sound device is first opened, not with the program: SDL_mixer brings some twenty codec and
/// synthesizer libraries with it, and a headless run (silent) or a start-up up to its first frame
/// need none of them. In the browser the library is linked into the page.
struct SdlMixerLibrary {
    /// The functions, loaded on the first call; null, with the reason in `error`, when the library
    /// or one of its functions is missing (every later call gives the same answer).
    static const SdlMixerLibrary* Get(std::string& error);

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
};

} // namespace engine
