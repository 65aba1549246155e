/*
 * Re-shows an optional home button on each enable; pressing it loads the menu scene.
 */
#include "services/RewardedPanelHandler.h"

#include "core/TQConstants.h"
#include "engine/core/Scene.h"

void RewardedPanelHandler::OnEnable() {
    if (homeButton) homeButton->SetActive(true);
}

void RewardedPanelHandler::OnHomeButtonPressed() { engine::SceneManager::LoadScene(TQConstants::MAINMENU_SCENE_NAME); }
