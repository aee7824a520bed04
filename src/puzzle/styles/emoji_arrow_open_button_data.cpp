/*
 * Turns a tap on an arrow tile into flight or a shake, depending on the IsFrontClear flag that
 * FrontClear and FrontObstructed set. SetupArrowButton fixes the direction by rotation, LateUpdate
 * reads the heading back from it, and a timed call ends the flight.
 */
#include "puzzle/styles/emoji_arrow_open_button_data.hpp"

#include "shell/motion_settings.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"

namespace game {
using namespace engine;

void EmojiArrowOpenButtonData::SetupArrowButton(ArrowDirectionType d) {
    myDirectionIs = d;
    float angle = 0;
    const char* name = "?";
    // Angles are in degrees and turn anticlockwise from up, which is the convention LateUpdate
    // relies on.
    switch (d) {
    case ArrowDirectionType::Up: angle = 0, name = "Up"; break;
    case ArrowDirectionType::Down: angle = 180, name = "Down"; break;
    case ArrowDirectionType::Right: angle = -90, name = "Right"; break;
    case ArrowDirectionType::Left: angle = 90, name = "Left"; break;
    }
    (TurningPart ? TurningPart->transform() : transform()).SetLocalRotation(angle);
    gameObject().name = std::string("EmojiArrowOpen :") + name;
}

void EmojiArrowOpenButtonData::Start() {
    if (m_bound || !myButton) return;
    m_bound = true;
    myButton->onClick.Subscribe([this] { onClick(); });
}

void EmojiArrowOpenButtonData::onClick() {
    if (IsMoving) return;
    auto spawner = EmojiButtonSpawnerManager::instance;
    const bool clear = IsFrontClear;
    if (clear) {
        IsMoving = true;
        // The grid has placed every tile; from now on a flying tile must not be put back.
        if (spawner && spawner->ArrowOpenGrid) spawner->ArrowOpenGrid->SetEnabled(false);
        if (myButton) myButton->interactable = false;
        // Switched off before the path check at the end, so this tile no longer counts as an
        // obstacle there.
        if (DetectionObject) DetectionObject->SetActive(false);
        Invoke("DestroyCall", DestroryDelay, [this] { DestroyCall(); });
        if (spawner) spawner->TurnOffAllTutorials();
    } else {
        Log::Info("Path Not Clear");
        if (ArrowIconAnimation && !MotionSettings::Reduced()) ArrowIconAnimation->Play();
    }
    if (auto gm = GameplayManager::instance) gm->ArrowOpened(clear);
    if (spawner) spawner->CheckAllArrowPathsOfAll();
}

void EmojiArrowOpenButtonData::LateUpdate() {
    if (!IsMoving) return;
    // Up turned by the angle: Right is -90, which gives (1, 0). Only TurningPart may be rotated,
    // but the whole tile moves.
    const float a = (TurningPart ? TurningPart->transform() : transform()).rotation() * Mathf::Deg2Rad;
    const Vector3 up{-std::sin(a), std::cos(a), 0};
    transform().SetPosition(transform().position() + up * (Time::deltaTime * MoveSpeed));
}

void EmojiArrowOpenButtonData::DestroyCall() { IsMoving = false; }

} // namespace game
