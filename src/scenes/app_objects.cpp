#include "scenes/app_objects.hpp"

#include "engine/core/game_object.hpp"

namespace game {
using namespace engine;

void EnsureAppObjects() {
    if (GameObject::FindAnywhere("AppObjects")) return;
    auto& root = GameObject::Create("AppObjects");
    GameObject::DontDestroyOnLoad(&root);
}

} // namespace game
