/*
 * Two small actions for the main panel: one shows its button bar, the other quits.
 */
#include "core/MainMenuPanelHandler.h"

#include "engine/device/Application.h"

void MainMenuPanelHandler::panelEnabled() {
    if (bottomButtonBar) bottomButtonBar->SetActive(true);
}

void MainMenuPanelHandler::ExitGame() { engine::Application::Quit(); }
