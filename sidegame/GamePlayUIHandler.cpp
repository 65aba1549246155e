#include "sidegame/GamePlayUIHandler.h"

#include "engine/core/GameObject.h"

void GamePlayUIHandler::StartGame() {
    if (gpPanel) gpPanel->SetActive(true);
}

void GamePlayUIHandler::HideGamePlayUI() {
    if (gpPanel) gpPanel->SetActive(false);
}

void GamePlayUIHandler::LevelFail() {
    if (levelFail) levelFail->SetActive(true);
    if (gpPanel) gpPanel->SetActive(false);
}
