/*
 * Pins down the mixer's volume scale and its named parameters. The first tests call the static dB
 * and linear conversions directly; the rest change the shared main mixer through SetFloat, read it
 * back with GetFloat and look at its groups. Volumes are kept in dB between -80 and 20, and -80
 * counts as full silence, not as a very small gain.
 */
#include <cmath>
#include <limits>

#include "audio_fixture.hpp"

using namespace engine;

namespace {

struct DbCase {
    const char* name;
    float dB;
    float linear;
};
void PrintTo(const DbCase& c, std::ostream* os) { *os << c.name << " (" << c.dB << " dB)"; }

class AudioDecibelToLinear : public ::testing::TestWithParam<DbCase> {};

// The formula is 10^(dB/20), so -20 gives 0.1. At -80 it would give 0.0001, which the 1e-5
// tolerance tells apart from the expected 0.
TEST_P(AudioDecibelToLinear, FollowsTwentyLog10AndIsSilentAtMinus80) {
    const DbCase& c = GetParam();
    EXPECT_NEAR(AudioMixer::DecibelToLinear(c.dB), c.linear, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, AudioDecibelToLinear,
    ::testing::Values(DbCase{"zero_db", 0, 1}, DbCase{"half", -6.0206f, 0.5f}, DbCase{"tenth", -20, 0.1f},
                      DbCase{"plus20", 20, 10}, DbCase{"minus60", -60, 0.001f}, DbCase{"minus80", -80, 0},
                      DbCase{"log10_of_off_value", 20 * std::log10(0.0001f), 0},
                      DbCase{"below_minus80", -120, 0},
                      DbCase{"minus_infinity", -std::numeric_limits<float>::infinity(), 0},
                      DbCase{"not_a_number", std::numeric_limits<float>::quiet_NaN(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The logarithm of 0 is minus infinity and that of -1 is not a number; both must come out as the
// -80 floor.
TEST(AudioLinearToDecibel, RoundTripsAndNeverGoesBelowMinus80) {
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibel(1), 0);
    EXPECT_NEAR(AudioMixer::LinearToDecibel(0.5f), -6.0206f, 1e-3f);
    EXPECT_NEAR(AudioMixer::LinearToDecibel(0.0001f), -80, 1e-3f);
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibel(0), -80);
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibel(-1), -80);
    for (float v : {0.001f, 0.25f, 0.8f}) EXPECT_NEAR(AudioMixer::DecibelToLinear(AudioMixer::LinearToDecibel(v)), v, 1e-5f);
}

// Main() is one shared mixer, so the fixture resets its volumes before and after each test.
class AudioMainMixer : public audio_test::AudioFixture {};

TEST_F(AudioMainMixer, ExposesMusicAndSfxVolumesOnTheirOwnGroups) {
    AudioMixer& m = AudioMixer::Main();
    auto music = m.FindGroup(AudioMixer::kMusicGroup);
    auto sfx = m.FindGroup(AudioMixer::kSfxGroup);
    ASSERT_TRUE(music && sfx);
    EXPECT_NE(music, sfx);

    EXPECT_TRUE(m.SetFloat("MusicVolume", -80));
    EXPECT_TRUE(m.SetFloat("SfxVolume", -6));
    float dB = 1;
    ASSERT_TRUE(m.GetFloat("MusicVolume", dB));
    EXPECT_FLOAT_EQ(dB, -80);
    ASSERT_TRUE(m.GetFloat("SfxVolume", dB));
    EXPECT_FLOAT_EQ(dB, -6);
    EXPECT_FLOAT_EQ(music->gain(), 0);
    EXPECT_NEAR(sfx->gain(), 0.501f, 1e-3f);
}

TEST_F(AudioMainMixer, UnknownParameterIsRefusedWithAWarningAndChangesNothing) {
    AudioMixer& m = AudioMixer::Main();
    EXPECT_FALSE(m.SetFloat("MasterVolume", -10));
    EXPECT_TRUE(Log::Contains("MasterVolume"));
    float dB = 123;
    EXPECT_FALSE(m.GetFloat("MasterVolume", dB));
    // The starting value 123 shows that a refused read leaves the output untouched.
    EXPECT_FLOAT_EQ(dB, 123);
    for (const auto& g : m.groups()) EXPECT_FLOAT_EQ(g->volumeDb(), 0);
}

TEST_F(AudioMainMixer, VolumesOutsideTheRangeAreClampedAndNotANumberIsSilence) {
    AudioMixer& m = AudioMixer::Main();
    float dB = 0;
    m.SetFloat("SfxVolume", 45);
    m.GetFloat("SfxVolume", dB);
    EXPECT_FLOAT_EQ(dB, 20);
    m.SetFloat("SfxVolume", -std::numeric_limits<float>::infinity());
    m.GetFloat("SfxVolume", dB);
    EXPECT_FLOAT_EQ(dB, -80);
    // Moves off -80 first, so that the -80 read next must come from the not-a-number value.
    m.SetFloat("SfxVolume", 0);
    m.SetFloat("SfxVolume", std::log10(-1.0f) * 20);
    m.GetFloat("SfxVolume", dB);
    EXPECT_FLOAT_EQ(dB, -80);
}

} // namespace
