/*
 * Registers a handler for the "DisablePanel" message that deactivates the panel held by the
 * current ObjectiveManager, if both exist.
 */
#include "core/ObjectivePanelAnimation.h"

#include "core/ObjectiveManager.h"
#include "engine/core/GameObject.h"

void ObjectivePanelAnimation::Awake() { RegisterMessage(kMessage, [this] { DisablePanel(); }); }

void ObjectivePanelAnimation::DisablePanel() {
    if (ObjectiveManager::instance && ObjectiveManager::instance->panel)
        ObjectiveManager::instance->panel->SetActive(false);
}
