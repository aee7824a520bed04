/*
 * Checks the sound files in the content folder rather than the loader's logic: each .wav must load
 * as a short mono clip, and the folder, its README list and the clip names the game needs must
 * agree.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "audio_fixture.hpp"
#include "engine/core/resources.hpp"

using namespace engine;

namespace {

class AudioContentSounds : public audio_test::AudioFixture {
protected:
    std::filesystem::path Folder() const { return Resources::ContentRoot() / "sounds"; }
};

TEST_F(AudioContentSounds, EveryWavFileLoadsAsAShortMonoClip) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        const std::string name = entry.path().stem().string();
        auto clip = AudioClip::Load(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LE(clip->length(), 12.0f) << name;
    }
    // An empty folder would pass the loop without testing anything.
    EXPECT_GT(count, 0);
    // The message is evaluated only on failure, when the log holds at least one line for front().
    EXPECT_FALSE(Log::Contains("Audio clip")) << Log::Lines().front();
}

TEST_F(AudioContentSounds, TheListedClipsAreExactlyTheFilesAndIncludeTheOnesTheGameNames) {
    std::ifstream readme(Folder() / "README.txt");
    ASSERT_TRUE(readme);
    std::set<std::string> listed;
    std::string line;
    while (std::getline(readme, line)) {
        std::istringstream words(line);
        // Fresh strings per line: a line with one word leaves kind empty and is skipped.
        std::string name, kind;
        words >> name >> kind;
        if (kind == "sound" || kind == "music") listed.insert(name);
    }
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        if (entry.path().extension() == ".wav") files.insert(entry.path().stem().string());
    // Comparing whole sets catches a listed clip without a file as well as a file nobody listed.
    EXPECT_EQ(listed, files);
    for (const char* needed : {"BtnClick", "BackGround", "BackGroundNormal1", "BackGroundNormal2", "BackGroundNormal3",
                               "BackGroundNormal4", "BackGroundVictory", "BackGroundDefeat"})
        EXPECT_TRUE(files.count(needed)) << needed;
}

} // namespace
