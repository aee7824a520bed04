#pragma once
#include <functional>
#include <string>
#include <vector>

namespace synth {

/// One clip the game loads from content/sounds by `name` (the file is name + ".wav").
struct ClipRecipe {
    std::string name;
    std::string kind;        ///< "sound" (sound-effect group) or "music" (music group, looped)
    std::string description;
    std::function<std::vector<float>(int sampleRate)> render;
};

/// Every clip of the game and how to make it.
class ClipCatalog {
public:
    static const std::vector<ClipRecipe>& All();
    /// Sample rate of every clip, Hz.
    static constexpr int kSampleRate = 22050;
};

} // namespace synth
