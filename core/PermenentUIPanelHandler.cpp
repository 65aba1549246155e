/*
 * Listens for scene changes from Awake to OnDestroy and hides the loading screen when the new
 * scene's name matches.
 */
#include "core/PermenentUIPanelHandler.h"

#include <string>

#include "engine/core/Scene.h"

void PermenentUIPanelHandler::Awake() {
    sceneChanged_ = engine::SceneManager::activeSceneChanged.Subscribe(
        [this](engine::Scene /*previous*/, engine::Scene next) {
            if (next.name() == kLegacyGameplayScene) ShowLoading(false);
        });
}

void PermenentUIPanelHandler::OnEnable() {
    if (!Instance) Instance = this;
}

// The subscribed lambda captures this, so it must not outlive the object.
void PermenentUIPanelHandler::OnDestroy() { sceneChanged_.Reset(); }

void PermenentUIPanelHandler::ShowLoading(bool show) {
    if (loadingScreen) loadingScreen->SetActive(show);
}
