/*
 * Switches a ball between hanging still and falling, and keeps the camera's tracking in step with
 * that state. SetIsActive changes the look, the body's kinematic flag and the tracking together;
 * Awake and a touch from an active ball both go through it, so waking spreads from ball to ball.
 * PrepareToDestroy ends the tracking while the ball stays in motion.
 */
#include "drag_mode/ball.hpp"

#include "drag_mode/camera_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "shell/vibration_manager.hpp"

namespace game {

engine::Color Ball::ColorSet::GetColor() const {
    if (colors.empty()) return engine::Color(0, 0, 0, 1);
    // The upper bound has to be exclusive: with three colours the index may be 0, 1 or 2.
    return colors[size_t(engine::Random::Range(0, int(colors.size())))];
}

std::shared_ptr<engine::Sprite> Ball::TextureSet::GetTexture() const {
    if (textures.empty()) return nullptr;
    return textures[size_t(engine::Random::Range(0, int(textures.size())))];
}

void Ball::Awake() {
    myRB = GetComponent<engine::Rigidbody2D>();
    mat = GetComponent<engine::SpriteRenderer>();
    // Comes after the two lookups because SetIsActive reaches the body and the sprite through
    // them.
    SetIsActive(isPreactive);
    const float s = engine::Random::Range(0.1f, 0.2f);
    transform().SetLocalScale({s, s, 1});
}

// The camera may be made after the ball; an active ball is tracked once it exists.
void Ball::Start() {
    if (isActive) Track();
}

// Awake and Start can both lead here for one ball; AddBall keeps a single entry.
void Ball::Track() {
    if (CameraController* camera = CameraController::Instance()) camera->AddBall(transform());
}

void Ball::SetIsActive(bool value) {
    isActive = value;
    engine::SpriteRenderer* look = mat.get();
    if (value) {
        if (look) {
            if (UseTextures) {
                look->color = activeTextureColor;
                look->sprite = activeTexture.GetTexture();
            } else {
                look->color = activeColors.GetColor();
            }
        }
        Track();
        if (engine::Rigidbody2D* rb = myRB.get()) rb->SetIsKinematic(false);
    } else {
        if (look) {
            look->color = inactiveColor;
            look->sprite = inactiveTexture;
        }
        if (engine::Rigidbody2D* rb = myRB.get()) {
            rb->SetIsKinematic(true);
            // A kinematic body keeps the velocity it had; a sleeping ball must hang still.
            rb->SetVelocity({0, 0});
            rb->SetAngularVelocity(0);
        }
    }
}

void Ball::PrepareToDestroy() {
    if (CameraController* camera = CameraController::Instance()) camera->RemoveBall(transform());
    // A ball swallowed while asleep is still kinematic and would not move under physics without
    // this.
    if (engine::Rigidbody2D* rb = myRB.get()) rb->SetIsKinematic(false);
}

void Ball::OnCollisionEnter2D(engine::Collision2D& collision) {
    // Of a touching pair, the sleeping ball's own callback does the waking; two sleeping balls
    // leave each other alone.
    if (isActive || !collision.gameObject || collision.gameObject->tag != "Ball") return;
    const Ball* other = collision.gameObject->GetComponent<Ball>();
    if (!other || !other->IsActive()) return;
    SetIsActive(true);
    if (engine::AudioSource* sound = MyBallDropInBoxSource.get()) sound->Play();
    if (VibrationManager* haptics = VibrationManager::instance.get()) haptics->DragGame_NewBallsFound();
}

} // namespace game
