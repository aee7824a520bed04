/*
 * Counts the distinct balls that enter the goal's trigger and turns that count into one win or
 * loss. The trigger callback updates the count, the label and the feedback. Update eases the
 * progress animation and, once a ball has arrived, runs the timer until either the goal is met or
 * the wait runs out. The verdict goes to GameManager, and clearing isActive keeps it from being
 * given twice.
 */
#include "drag_mode/finish.hpp"

#include <algorithm>
#include <string>

#include "drag_mode/ball.hpp"
#include "drag_mode/camera_controller.hpp"
#include "drag_mode/game_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/particle_burst.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/ui/text.hpp"
#include "shell/vibration_manager.hpp"

namespace game {

namespace {
// Without a GameManager the goal is 0, so the first ball counted completes it.
int Goal() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->levelGoal : 0;
}
} // namespace

void Finish::Awake() {
    anim = GetComponent<engine::Animator>();
    ShowNeeded();
}

// The goal is counted again half a second into the level; show it once the level is set up.
void Finish::Start() { ShowNeeded(); }

void Finish::ShowNeeded() {
    engine::Text* text = textMesh.get();
    if (!text) return;
    if (isComplete) {
        text->gameObject().SetActive(false);
        return;
    }
    // Clamped so that a goal that shrinks below the count shows 0 and not a negative number. With
    // a goal of 16 and 12 balls in, the label reads 4.
    const std::string needed = std::to_string(std::max(0, Goal() - currentAmount));
    if (text->text != needed) text->text = needed;
}

void Finish::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& ball = other.gameObject();
    if (ball.tag != "Ball") return;
    // A ball that bounces up out of the box and falls back in is still one ball.
    if (std::find(m_counted.begin(), m_counted.end(), other.id()) != m_counted.end()) return;
    m_counted.push_back(other.id());
    // Each new ball restarts the wait, so with waitTimer at 2 a ball arriving after 1.9 seconds
    // gives the others a fresh 2 seconds.
    timer = 0;
    m_sinceBall = 0;
    ++currentAmount;
    if (currentAmount >= Goal()) isComplete = true;
    ShowNeeded();
    if (CameraController* camera = CameraController::Instance()) camera->Finish(transform().position());
    // Balls that arrive after the lid has shut still count above, but get no animation, sound or
    // vibration.
    if (isBoxClosedTrigger) return;
    if (engine::Animator* box = boxAnim.get()) box->SetTrigger("Ball In");
    if (Ball* b = ball.GetComponent<Ball>())
        if (engine::AudioSource* sound = b->MyBallDropInBoxSource.get()) sound->Play();
    if (VibrationManager* haptics = VibrationManager::instance.get()) haptics->DragGame_BallInGift();
}

void Finish::Update() {
    m_sinceBall += engine::Time::deltaTime;
    // The goal is sized again once the level is showing.
    ShowNeeded();
    const int goal = Goal();
    goalPercent = goal > 0 ? float(currentAmount) / float(goal) : 0;
    // Closes a tenth of the remaining gap on each call: with goalPercent at 0.5, currentPercent
    // goes 0, 0.05, 0.095 and so on.
    currentPercent += (goalPercent - currentPercent) * 0.1f;
    if (engine::Animator* a = anim.get()) a->SetFloat("CompleteLevel", currentPercent);
    // The timer does not run before the first ball, so waiting with an empty box cannot lose the
    // level.
    if (currentAmount == 0 || !isActive) return;
    engine::Log::Debug(" <<<< Finish Checking >>>> ");
    timer += engine::Time::deltaTime;
    if (!(timer > waitTimer || isComplete)) return;
    engine::Log::Info(" <<<< Finish (timer > waitTimer || isComplete) >>>> ");
    GameManager* gm = GameManager::Instance();
    if (isComplete) {
        engine::Log::Info(" <<<< Finish (isComplete == true) >>>> ");
        if (!isBoxClosedTrigger) {
            isBoxClosedTrigger = true;
            if (engine::Animator* box = boxAnim.get()) box->SetTrigger("Closed");
        }
        if (gm) gm->PlayerWon(currentAmount);
        if (engine::ParticleBurst* burst = confetti.get()) burst->Play();
        if (engine::AudioSource* sound = confettiSound.get()) sound->Play();
    } else {
        engine::Log::Info(" <<<< Finish (isComplete == false) >>>> ");
        if (gm) gm->PlayerLost();
    }
    // Set on both outcomes; later updates then stop at the check above, after refreshing the label
    // and progress.
    isActive = false;
}

} // namespace game
