/*
 * Builds WAV bytes in memory with the fixture's helper and feeds them to AudioClip::FromWav,
 * checking the decoded samples, rate and length, and that unusable input gives a null clip and a
 * log line. Other tests go through AudioClip::Load, which looks clips up by name and caches them.
 * The fixture empties that cache and the log before each test, so log counts start from zero and
 * no clip carries over.
 */
#include <filesystem>
#include <fstream>

#include "audio_fixture.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"

using namespace engine;

namespace {

class AudioClipTest : public audio_test::AudioFixture {};

// The data is 11025 / 2 = 5512 frames of two one-byte samples, 11024 bytes. That lasts 5512 /
// 11025 = 0.49995 s, which is why the length is compared with a tolerance.
TEST_F(AudioClipTest, DecodesAnyPcmLayoutToSixteenBitWithItsRateAndLength) {
    // 8-bit stereo, 11025 Hz, 0.5 s: unsigned samples, 128 is silence.
    std::vector<std::uint8_t> data(11025 / 2 * 2);
    // Stereo samples are interleaved, so even indices are the left channel, held at silence, and
    // odd ones the right, held at full scale. A decoder that swapped or merged the channels would
    // fail the two checks on data() below.
    for (size_t i = 0; i < data.size(); ++i) data[i] = i % 2 ? 255 : 128;
    const auto bytes = audio_test::WavBytes(2, 11025, 8, data);
    auto clip = AudioClip::FromWav("stereo8", bytes.data(), bytes.size());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "stereo8");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 11025);
    EXPECT_EQ(clip->samples(), 11025 / 2);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    EXPECT_EQ(clip->data()[0], 0) << "8-bit silence is 16-bit zero";
    EXPECT_GT(clip->data()[1], 30000) << "8-bit full scale is near 16-bit full scale";
}

TEST_F(AudioClipTest, SixteenBitSamplesAreKeptExactlyAndAHalfFrameAtTheEndIsDropped) {
    // Seven samples are 14 bytes and a 16-bit stereo frame takes 4, so 3 frames use 12 bytes and
    // the last sample, 777, has no partner.
    const std::int16_t values[] = {-32768, 32767, -1, 1, 0, 12345, 777};
    std::vector<std::uint8_t> data;
    for (std::int16_t v : values) {
        // WAV samples are little-endian, so the low byte goes first: -32768 is 0x8000 and is
        // stored as 00 80. The cast to unsigned keeps the right shift from dragging in the sign.
        data.push_back(std::uint8_t(std::uint16_t(v) & 0xff));
        data.push_back(std::uint8_t(std::uint16_t(v) >> 8));
    }
    const auto bytes = audio_test::WavBytes(2, 44100, 16, data);
    auto clip = AudioClip::FromWav("stereo16", bytes.data(), bytes.size());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 3) << "seven samples are three stereo frames and half of one";
    EXPECT_EQ(std::vector<std::int16_t>(clip->data().begin(), clip->data().end()),
              (std::vector<std::int16_t>{-32768, 32767, -1, 1, 0, 12345}));
}

TEST_F(AudioClipTest, LoadIsCachedByName) {
    auto a = AudioClip::Load("BtnClick");
    auto b = AudioClip::Load("BtnClick");
    ASSERT_TRUE(a);
    // Compares the handles, not the sound: the second Load must give back the same clip object,
    // not an equal copy.
    EXPECT_EQ(a, b);
}

TEST_F(AudioClipTest, MissingClipIsLoggedOnceByNameAndPlayingNothingIsHarmless) {
    EXPECT_EQ(AudioClip::Load("NoSuchClip"), nullptr);
    EXPECT_EQ(AudioClip::Load("NoSuchClip"), nullptr);
    // Two failed loads must leave one line, so a miss has to be remembered as well as a hit.
    EXPECT_EQ(Log::Count("Audio clip \"NoSuchClip\" not found"), 1);

    AudioSource* s = nullptr;
    World::Get().Build([&] {
        s = &GameObject::Create("player").AddComponent<AudioSource>();
        s->clip = AudioClip::Load("NoSuchClip");
    });
    // The source's clip is null here. Both ways of playing must accept that without reaching the
    // backend, which the recorder's play count confirms.
    s->Play();
    s->PlayOneShot(AudioClip::Load("NoSuchClip"));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(recorder->CountPlays(), 0);
}

TEST_F(AudioClipTest, NamesThatLeaveTheSoundsFolderAreNotLoaded) {
    for (const char* name : {"../Config/G00301", "/etc/passwd", ""}) {
        // Cleared for each name, or the line logged for the first one would satisfy the check for
        // the rest.
        Log::Clear();
        EXPECT_EQ(AudioClip::Load(name), nullptr) << name;
        EXPECT_TRUE(Log::Contains("not found")) << name;
    }
}

struct BadWav {
    const char* name;
    std::vector<std::uint8_t> bytes;
};
// GoogleTest finds this by argument lookup and uses it to describe the parameter; without it a
// failure would print the raw contents of the struct.
void PrintTo(const BadWav& w, std::ostream* os) { *os << w.name << " (" << w.bytes.size() << " bytes)"; }

std::vector<BadWav> BadWavs() {
    const std::vector<std::uint8_t> pcm(400, 0);
    auto valid = audio_test::WavBytes(1, 22050, 16, pcm);
    // WavBytes writes a 44-byte header: 12 bytes of RIFF and WAVE, 24 of fmt chunk, 8 of data tag
    // and size. Cutting at 20 leaves the fmt tag and its size but none of its fields; cutting at
    // 36 below keeps the whole fmt chunk and drops the data chunk.
    auto truncatedHeader = std::vector<std::uint8_t>(valid.begin(), valid.begin() + 20);
    auto noData = std::vector<std::uint8_t>(valid.begin(), valid.begin() + 36);
    const std::string text = "this is not a sound at all, just some text";
    return {
        {"empty", {}},
        {"text", {text.begin(), text.end()}},
        {"riff_only", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"truncated_header", truncatedHeader},
        {"no_data_chunk", noData},
        {"zero_channels", audio_test::WavBytes(0, 22050, 16, pcm)},
        {"zero_rate", audio_test::WavBytes(1, 0, 16, pcm)},
        {"unknown_encoding", audio_test::WavBytes(1, 22050, 16, pcm, 0x1234)},
        {"bits_37", audio_test::WavBytes(1, 22050, 37, pcm)},
        {"no_samples", audio_test::WavBytes(1, 22050, 16, {})},
    };
}

class AudioMalformedWav : public audio_test::AudioFixture, public ::testing::WithParamInterface<BadWav> {};

TEST_P(AudioMalformedWav, IsRefusedWithALineNamingTheClip) {
    const BadWav& w = GetParam();
    auto clip = AudioClip::FromWav(w.name, w.bytes.data(), w.bytes.size());
    EXPECT_EQ(clip, nullptr);
    EXPECT_TRUE(Log::Contains("Audio clip \"" + std::string(w.name) + "\" is not a usable WAV file"));
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, AudioMalformedWav, ::testing::ValuesIn(BadWavs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioClipTest, DataChunkClaimingMoreThanTheFileHoldsKeepsOnlyWhatIsThere) {
    auto bytes = audio_test::WavBytes(1, 22050, 16, std::vector<std::uint8_t>(400, 0));
    // Bytes 40 to 43 are the data chunk's size, low byte first, so the header now claims
    // 0x7fffffff bytes. Only 400 follow, which is 200 mono 16-bit samples.
    bytes[40] = bytes[41] = bytes[42] = 0xff;
    bytes[43] = 0x7f;
    auto clip = AudioClip::FromWav("cut_short", bytes.data(), bytes.size());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 200);
}

TEST_F(AudioClipTest, MalformedFileInTheContentFolderLoadsAsNoClip) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("linkmoji_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sounds");
    std::ofstream(root / "sounds" / "Broken.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEfmt garbage";
    // The content root is shared by the whole process, so it is put back before anything is
    // checked and later tests find their sounds again.
    const auto saved = Resources::ContentRoot();
    Resources::SetContentRoot(root);
    auto clip = AudioClip::Load("Broken");
    Resources::SetContentRoot(saved);
    std::filesystem::remove_all(root);
    EXPECT_EQ(clip, nullptr);
    EXPECT_TRUE(Log::Contains("Audio clip \"Broken\" is not a usable WAV file"));
}

} // namespace
