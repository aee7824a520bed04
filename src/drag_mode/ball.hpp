#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class AudioSource;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace game {

/// A drag-mode ball. An active ball falls under physics and is followed by the camera; a
/// sleeping one hangs in place (kinematic) until an active ball touches it. Tagged "Ball".
class Ball : public engine::Component {
public:
    struct ColorSet {
        std::vector<engine::Color> colors;
        /// A uniformly random entry; opaque black when there is none.
        engine::Color GetColor() const;
    };
    struct TextureSet {
        std::vector<std::shared_ptr<engine::Sprite>> textures;
        /// A uniformly random entry; none when there is none.
        std::shared_ptr<engine::Sprite> GetTexture() const;
    };

    ColorSet activeColors;
    engine::Color inactiveColor = engine::Color::Bytes(150, 150, 160);
    TextureSet activeTexture;
    engine::Color activeTextureColor = engine::Color::white();
    std::shared_ptr<engine::Sprite> inactiveTexture;
    bool UseTextures = false;
    bool isPreactive = true;
    engine::Ref<engine::AudioSource> MyBallDropInBoxSource;
    engine::Ref<engine::SpriteRenderer> mat;
    engine::Ref<engine::Rigidbody2D> myRB;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    /// Hands the ball over to whatever swallows it: the camera stops following it and it keeps
    /// moving under physics.
    void PrepareToDestroy();

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void Track();
    bool isActive = false;
};

} // namespace game
