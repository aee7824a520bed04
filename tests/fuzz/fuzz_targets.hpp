#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

/// One input for each parser the game runs on outside text. Each returns 0; a crash, a hang, an
/// escaped exception or (under the sanitizers) undefined behaviour is the finding.
int ContentJson(const std::uint8_t* data, std::size_t size);
int ConnectLevels(const std::uint8_t* data, std::size_t size);
int ReplayScript(const std::uint8_t* data, std::size_t size);
int RemoteConfigValues(const std::uint8_t* data, std::size_t size);
int ServicesSettings(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name; ///< also the corpus folder under tests/fuzz/corpus
    int (*run)(const std::uint8_t*, std::size_t);
};
inline constexpr Target kTargets[] = {{"content_json", ContentJson},
                                      {"connect_levels", ConnectLevels},
                                      {"replay_script", ReplayScript},
                                      {"remote_config", RemoteConfigValues},
                                      {"services_settings", ServicesSettings}};

} // namespace fuzz
