#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Animator;
class AudioSource;
class ParticleBurst;
class Text;
} // namespace engine

namespace game {

/// The goal box: counts the balls that fall into its trigger, shows how many are still needed and
/// decides the level once: won as soon as the goal is met, lost when `waitTimer` seconds pass
/// after a ball without another while the goal is not met.
class Finish : public engine::Component {
public:
    /// Seconds without a new ball after which an unmet goal loses.
    float waitTimer = 2;
    engine::Ref<engine::Animator> boxAnim;
    /// Shows the balls still needed.
    engine::Ref<engine::Text> textMesh;
    engine::Ref<engine::ParticleBurst> confetti;
    engine::Ref<engine::AudioSource> confettiSound;
    int currentAmount = 0;
    float currentPercent = 0;
    float goalPercent = 0;
    float timer = 0;
    bool isComplete = false;
    bool isActive = true;
    bool isBoxClosedTrigger = false;
    engine::Ref<engine::Animator> anim;

    /// Seconds since the last ball came in, for the lid's look.
    float secondsSinceBall() const { return m_sinceBall; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ShowNeeded();
    std::vector<uint64_t> m_counted;
    float m_sinceBall = 1e9f;
};

} // namespace game
