/*
 * Turns each play-mode button into one start call on the GameplayManager, preceded by a log line.
 * Without a GameplayManager instance a click is only logged and no game starts.
 */
#include "puzzle/main_menu_handler.hpp"

#include "engine/core/log.hpp"
#include "puzzle/gameplay_manager.hpp"

namespace game {
using namespace engine;

void MainMenuHandler::OnBtnPlayMode_Main() {
    Log::Info("Play Mode Main");
    if (auto gm = GameplayManager::instance) gm->StartGamePlay();
}

void MainMenuHandler::OnBtnPlayMode_Drag() {
    Log::Info("Play Mode Drag");
    if (auto gm = GameplayManager::instance) gm->StartGamePlay_DragGame();
}

void MainMenuHandler::OnBtnPlayMode_Connect() {
    Log::Info("Play Mode Connect");
    if (auto gm = GameplayManager::instance) gm->StartGamePlay_ConnectGame();
}

} // namespace game
