/*
 * Runs a ParticleBurst and inspects its pieces: whether a seed repeats a burst, how pieces move
 * and fade, and what pausing, changed settings and a second Play do. A burst creates its pieces on
 * the first frame after it is added, so settings written straight after AddComponent still count.
 * The tests copy the pieces they compare against later, since the burst goes on changing its own.
 */
#include <algorithm>

#include "anim_fixture.hpp"
#include "engine/anim/particle_burst.hpp"

using namespace engine;

namespace anim_test {
namespace {

class AnimParticles : public AnimFixture {
protected:
    // Runs a burst for `seconds` from `seed` and returns every piece's state at the end.
    std::vector<Particle> Run(uint32_t seed, float seconds) {
        // A fresh world keeps the previous call's burst out of this one. The seed is set before
        // the burst exists, so its random draws start from the same point for the same seed.
        World::Reset();
        Random::InitState(seed);
        GameObject& go = Make("confetti");
        auto& burst = go.AddComponent<ParticleBurst>();
        Seconds(seconds);
        return burst.particles();
    }
};

// Exact comparison, without a margin, of position, rotation, size, colour and alpha; velocity, age
// and lifetime are left out. Two empty lists count as the same, so callers first assert that there
// are pieces.
bool Same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position || a[i].rotation != b[i].rotation || a[i].size != b[i].size ||
            a[i].color != b[i].color || a[i].alpha != b[i].alpha)
            return false;
    return true;
}

TEST_F(AnimParticles, TheSameSeedGivesTheSameBurst) {
    const auto a = Run(42, 0.8f);
    const auto b = Run(42, 0.8f);
    const auto c = Run(43, 0.8f);
    ASSERT_EQ(a.size(), 80u);
    EXPECT_TRUE(Same(a, b));
    EXPECT_FALSE(Same(a, c));
}

TEST_F(AnimParticles, PiecesFlyOutFallAndFadeThenTheBurstEnds) {
    GameObject& go = Make("confetti");
    auto& burst = go.AddComponent<ParticleBurst>();
    burst.deactivateWhenDone = true;
    // The first frame only creates the pieces; they leave the origin on the second.
    Frames(1);
    ASSERT_TRUE(burst.isPlaying()); // plays once enabled
    const std::vector<Particle> start = burst.particles();
    for (const Particle& p : start) EXPECT_EQ(p.position, Vector2(0, 0));
    Frames(1);
    for (size_t i = 0; i < start.size(); ++i) {
        const Particle& p = burst.particles()[i];
        EXPECT_GT(p.position.y, 0) << i; // thrown upwards (60 degrees either side of up)
        EXPECT_LT(p.velocity.y, start[i].velocity.y) << i;
        EXPECT_EQ(p.alpha, 1) << i;
        EXPECT_NE(std::find(burst.colors.begin(), burst.colors.end(), p.color), burst.colors.end()) << i;
    }
    float longest = 0;
    for (const Particle& p : start) longest = std::max(longest, p.lifetime);
    EXPECT_LE(longest, burst.lifetime * (1 + burst.lifetimeVariation) + 1e-4f);

    // Even the longest-lived piece is now within its last fadeTime / 2, so whatever is left must
    // be fading. Another fadeTime takes it past its end.
    Seconds(longest - burst.fadeTime / 2);
    ASSERT_TRUE(burst.isPlaying());
    for (const Particle& p : burst.particles()) {
        EXPECT_LT(p.alpha, 1);
        EXPECT_LT(p.velocity.y, 0); // falling by now
    }
    Seconds(burst.fadeTime);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_TRUE(burst.particles().empty());
    EXPECT_FALSE(go.activeSelf());
}

TEST_F(AnimParticles, PausedWithTheGameUnlessUnscaled) {
    GameObject& go = Make("confetti");
    auto& burst = go.AddComponent<ParticleBurst>();
    Time::timeScale = 0;
    Frames(1); // the burst starts even while paused, and waits
    const auto before = burst.particles();
    ASSERT_FALSE(before.empty());
    Frames(10);
    EXPECT_TRUE(Same(before, burst.particles()));
    burst.ignoreTimeScale = true;
    Frames(1);
    EXPECT_FALSE(Same(before, burst.particles()));
}

TEST_F(AnimParticles, SettingsMadeAfterAddingCountAndPlayAgainReplacesThePieces) {
    GameObject& go = Make("confetti");
    auto& burst = go.AddComponent<ParticleBurst>();
    burst.count = 5;
    Frames(30);
    EXPECT_EQ(burst.particles().size(), 5u);
    burst.count = 3;
    // Play makes the new pieces at once, without waiting for a frame, so their age is still 0.
    burst.Play();
    ASSERT_EQ(burst.particles().size(), 3u);
    for (const Particle& p : burst.particles()) EXPECT_EQ(p.age, 0);
    burst.Stop();
    EXPECT_FALSE(burst.isPlaying());
}

} // namespace
} // namespace anim_test
