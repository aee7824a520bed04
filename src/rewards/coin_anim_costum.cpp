/*
 * Plays a burst of child coins in two overlapping stages. Enabling resets and scatters the
 * children, then starts a coroutine that sends each one off with its own tween. Each tween's
 * completion handles that coin's buzz, click and hiding, while the coroutine separately times the
 * end of the burst. The burst number ties the stages together: a coroutine that wakes to find a
 * newer number stops touching the coins.
 */
#include "rewards/coin_anim_costum.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/motion_settings.hpp"
#include "shell/auto_disabler_or_destroyer.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

namespace {
constexpr float kSpringSeconds = 0.3f;
constexpr float kBeforeFlySeconds = 0.5f;
// With less motion the spray is this share of its width and the coins fade where they are
// instead of crossing the screen; each still arrives, clicks and buzzes when it would have.
constexpr float kReducedSpray = 0.25f;

void SetAlpha(GameObject& coin, float alpha) {
    if (auto* g = coin.GetComponent<Graphic>()) g->color.a = alpha;
}
} // namespace

void CoinAnimCostum::OnEnable() {
    ++m_burst;
    // A burst hidden with its object may have left the sound gate closed.
    CanCreateSound = true;
    m_reducedMotion = MotionSettings::Reduced();
    const float spray = m_reducedMotion ? kReducedSpray : 1.0f;
    const Vector3 centre = transform().position();
    for (Transform* child : transform().children()) {
        // Tweens here take the coin's object as their target, so this one call stops a leftover
        // spring, flight or fade before the coin is reset.
        Tweens::Kill(&child->gameObject());
        child->SetLocalPosition({0, 0, 0});
        SetAlpha(child->gameObject(), 1);
        child->gameObject().SetActive(true);
        const float dx = spray * float(Random::Range(-RandomRangeValue, RandomRangeValue));
        const float dy = spray * float(Random::Range(-RandomRangeValue, RandomRangeValue));
        Tweens::MoveTo(*child, centre + Vector3{dx, dy, 1}, kSpringSeconds)
            .SetEase(Ease::InOutFlash)
            .SetUpdate(true)
            .SetTarget(&child->gameObject());
    }
    StartCoroutine(CoinAddUp());
}

Task CoinAnimCostum::CoinAddUp() {
    const int burst = m_burst;
    co_await WaitForSecondsRealtime{kBeforeFlySeconds};
    if (burst != m_burst || !enabled()) co_return;
    const Vector3 to = upperCoinPos ? upperCoinPos->transform().position() : transform().position();
    const auto& kids = transform().children();
    for (i = 0; i < int(kids.size()); ++i) {
        Transform* child = kids[size_t(i)];
        const float r = Random::Range(0.0f, 1.0f);
        // Flights last at most 0.5 s: a draw of 0.8 becomes 0.3, while 0.4 stays 0.4.
        const float seconds = r > 0.5f ? 0.3f : r;
        Ref<GameObject> coin(&child->gameObject());
        // A coin without a Graphic cannot fade, so it flies even with less motion.
        auto* face = m_reducedMotion ? child->gameObject().GetComponent<Graphic>() : nullptr;
        (face ? Tweens::FadeTo(*face, 0, seconds) : Tweens::MoveTo(*child, to, seconds))
            .SetEase(Ease::InOutFlash)
            .SetUpdate(true)
            .SetTarget(&child->gameObject())
            .OnComplete([this, coin, self = Ref<CoinAnimCostum>(this)] {
                if (self && coin) HideCoin(*coin);
            });
    }
    const float hideAfter = IsInGame ? 2.0f : 0.5f;
    co_await WaitForSecondsRealtime{hideAfter};
    // Checked again because a re-enable during the wait starts a newer burst, which this older
    // coroutine must not hide.
    if (burst == m_burst && enabled()) CallToHide();
}

void CoinAnimCostum::HideCoin(GameObject& child) {
    if (auto v = VibrationManager::instance) v->VibrateOnCashAdd();
    CreateCoinSound();
    child.SetActive(false);
}

void CoinAnimCostum::CreateCoinSound() {
    // Coins landing while the gate is closed still buzz and hide, but silently.
    if (!CanCreateSound) return;
    CanCreateSound = false;
    // A short-lived player of its own, so overlapping bursts never cut each other's click.
    if (!CoinSounds.empty()) {
        auto& player = GameObject::Create("CoinSound");
        // Inactive during setup, so the source and the timer are switched on with their final
        // values.
        player.SetActive(false);
        auto& source = player.AddComponent<AudioSource>();
        source.clip = CoinSounds[size_t(Random::Range(0, int(CoinSounds.size())))];
        source.volume = CoinSoundVolume;
        source.outputAudioMixerGroup = CoinSoundGroup;
        auto& timer = player.AddComponent<AutoDisablerOrDestroyer>();
        timer.IsToDestroy = true;
        // The margin outlasts the clip: a 0.4 s clip keeps its player for 0.65 s.
        timer.DelayToCheck = (source.clip ? source.clip->length() : 0.0f) + 0.25f;
        player.SetActive(true);
        ++m_soundsStarted;
    }
    // Unscaled, like the burst: a paused game must not freeze the next click.
    StartCoroutine([](CoinAnimCostum* self, float delay) -> Task {
        // The values come in as parameters because the coroutine frame copies those; captures
        // would die with the temporary lambda.
        co_await WaitForSecondsRealtime{delay};
        self->ResetCanCreateSound();
    }(this, CanCreateSoundDelay));
}

void CoinAnimCostum::CallToHide() {
    if (IsInGame) gameObject().SetActive(false);
    else SetEnabled(false);
}

} // namespace game
