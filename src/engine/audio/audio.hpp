#pragma once
#include "engine/audio/audio_backend.hpp"
#include "engine/audio/null/null_audio_backend.hpp"

namespace engine {

/// Chooses where sounds go. Until a choice is made the null backend is in use, so tests and
/// headless runs never touch a device.
class Audio {
public:
    /// Switches to a fresh recording backend; whatever played before is stopped.
    static NullAudioBackend& UseNull();
    /// Opens the sound device through SDL_mixer. When it cannot be opened (no sound card, CI) one
    /// line is logged and the null backend is used instead. True when the device is in use.
    static bool UseDevice();
    /// The backend in use.
    static AudioBackend& Backend();
    /// The null backend when it is the one in use, else null.
    static NullAudioBackend* Recorder();
    /// Stops every sound and closes the device; the null backend is in use afterwards.
    static void Shutdown();
};

} // namespace engine
