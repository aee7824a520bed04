/*
 * Hands arbitrary bytes to the game's own readers of outside text, one function for each kind of
 * input. Readers that take a file name get the bytes through a scratch folder, the others as a
 * string. A refused input is a normal result; the functions return 0 for it just as for a good
 * one. Several readers work on global state such as the content root, the world or the settings
 * source, and many inputs run in one process, so the order of setting that state up and putting it
 * back matters.
 */
#include "fuzz_targets.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/replay.hpp"
#include "connect_mode/configs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "platform/remote_config.hpp"
#include "platform/remote_config_behaviour.hpp"
#include "platform/services_settings.hpp"
#include "shell/level_catalogue.hpp"

namespace fuzz {
namespace {
namespace fs = std::filesystem;

// The explicit length keeps zero bytes inside the input, where a C string would end at the first
// one.
std::string Text(const std::uint8_t* data, std::size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// One scratch folder per process; the readers under test take file names.
const fs::path& Scratch() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("linkmoji_fuzz_" + std::to_string(::getpid()));
        fs::create_directories(d / "levels");
        return d;
    }();
    return dir;
}

fs::path WriteScratch(const std::string& name, const std::string& text) {
    const fs::path file = Scratch() / name;
    // The stream is a temporary, closed at the end of this statement, so the content is on file
    // before the path is returned. Truncating removes the rest of a longer earlier input.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return file;
}

void Quiet() {
    static const bool once = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)once;
    // Runs on each call, unlike the echo switch above, so that log lines do not pile up over many
    // inputs in one process.
    engine::Log::Clear();
}
} // namespace

int ContentJson(const std::uint8_t* data, std::size_t size) {
    Quiet();
    const std::string text = Text(data, size);
    // ContentError is the accepted answer to bad text. Any other exception passes through and ends
    // the run.
    try {
        (void)engine::Resources::ParseJson(text, "fuzz.json");
    } catch (const engine::ContentError&) {
    }
    // The level catalogue reads its records field by field: the input as its level list, beside the
    // shipped pictures and sets.
    static const fs::path shipped = engine::Resources::ContentRoot();
    // The shipped files do not change between inputs, so they are copied on the first call only;
    // just missions.json is written anew each time.
    static const bool copied = [] {
        for (const char* f : {"pictures.json", "picture_sets.json", "background_colors.json"})
            fs::copy_file(shipped / "levels" / f, Scratch() / "levels" / f, fs::copy_options::overwrite_existing);
        return true;
    }();
    (void)copied;
    WriteScratch("levels/missions.json", text);
    // The content root is global. It points to the scratch folder for this load alone and is set
    // back below, so that whatever runs next finds the shipped content.
    engine::Resources::SetContentRoot(Scratch());
    try {
        (void)game::LevelCatalogue::Load("levels");
    } catch (const engine::ContentError&) {
    }
    engine::Resources::SetContentRoot(shipped);
    return 0;
}

int ConnectLevels(const std::uint8_t* data, std::size_t size) {
    Quiet();
    (void)game::Configs::LoadFromText(Text(data, size), "fuzz/G00301");
    return 0;
}

int ReplayScript(const std::uint8_t* data, std::size_t size) {
    (void)app::ParseReplay(Text(data, size), "fuzz.replay");
    return 0;
}

int RemoteConfigValues(const std::uint8_t* data, std::size_t size) {
    Quiet();
    engine::World::Reset();
    // Empty settings stand in for the configured ones, so the run depends on the input and not on
    // a settings file.
    platform::ServicesSettings::UseJson(nlohmann::json::object());
    const fs::path file = WriteScratch("remote_config.json", Text(data, size));
    // A true result ends the run here; the fetch is tried only when the file was taken.
    if (platform::RemoteConfig::UseServerFile(file)) return 0;
    auto& config = platform::RemoteConfig::DefaultInstance();
    bool fetched = false, activated = false;
    // Activation is requested from inside the fetch callback, so it cannot start before the fetch
    // has reported.
    config.FetchAsync(0, [&](const platform::FetchResult&) {
        fetched = true;
        config.ActivateAsync([&](bool) { activated = true; });
    });
    // Stepping the world lets the requests finish. The limit of 240 frames, 4 seconds of game
    // time, ends the loop even if activation does not come.
    for (int frame = 0; frame < 240 && !activated; ++frame) engine::World::Get().Step(1.0f / 60.0f);
    // Each value is read as all three types, whatever its text is, so conversions of unsuitable
    // text are exercised as well.
    for (const char* key : {"AdTime", "DirectInGame", "ShowVerbose", "AdShowAfterLvl", "AnyOtherKey"}) {
        const auto value = config.GetValue(key);
        (void)value.BooleanValue();
        (void)value.DoubleValue();
        (void)value.LongValue();
    }
    platform::RemoteConfig::UseDefaultServerFile();
    engine::World::Reset();
    return 0;
}

int ServicesSettings(const std::uint8_t* data, std::size_t size) {
    Quiet();
    const fs::path file = WriteScratch("services.json", Text(data, size));
    if (platform::ServicesSettings::UseFile(file)) return 0;
    (void)platform::RemoteConfigBehaviour::Load();
    // Dumping a section writes out its whole content, so nested values are visited too and not
    // just looked up.
    for (const char* section : {"remoteConfig", "mediation", "ads", "consent", "analytics"})
        (void)platform::ServicesSettings::Section(section).raw().dump();
    platform::ServicesSettings::UseDefaultFile();
    return 0;
}

} // namespace fuzz
