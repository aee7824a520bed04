#include "engine/audio/audio.hpp"

#include <memory>

#include "engine/audio/sdl_mixer/sdl_mixer_backend.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
// Never destroyed by static teardown: components may still stop their sounds while the program
// exits, and the device is closed by Shutdown, not by a destructor running in unknown order.
std::unique_ptr<AudioBackend>& Current() {
    static auto* current = new std::unique_ptr<AudioBackend>();
    return *current;
}

void Replace(std::unique_ptr<AudioBackend> next) {
    auto& current = Current();
    if (current) current->StopAll();
    current.reset(); // the device is closed before another is opened
    current = std::move(next);
}
} // namespace

NullAudioBackend& Audio::UseNull() {
    auto backend = std::make_unique<NullAudioBackend>();
    NullAudioBackend& ref = *backend;
    Replace(std::move(backend));
    return ref;
}

bool Audio::UseDevice() {
    if (dynamic_cast<SdlMixerBackend*>(Current().get())) return true;
    Replace(nullptr);
    std::string error;
    auto device = SdlMixerBackend::Open(error);
    if (!device) {
        Log::Warning("Audio: no sound device (" + error + "); sounds are recorded, not played");
        Replace(std::make_unique<NullAudioBackend>());
        return false;
    }
    Log::Info("Audio: sound device open, " + std::to_string(device->outputFrequency()) + " Hz, " +
              std::to_string(device->outputChannels()) + " channels");
    Replace(std::move(device));
    return true;
}

AudioBackend& Audio::Backend() {
    auto& current = Current();
    if (!current) current = std::make_unique<NullAudioBackend>();
    return *current;
}

NullAudioBackend* Audio::Recorder() { return dynamic_cast<NullAudioBackend*>(&Backend()); }

void Audio::Shutdown() { Replace(nullptr); }

} // namespace engine
