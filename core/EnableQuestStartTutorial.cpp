/*
 * Each enable first activates the listed objects, if allowed, then raises the shared event for its
 * subscribers.
 */
#include "core/EnableQuestStartTutorial.h"

#include "engine/core/GameObject.h"

void EnableQuestStartTutorial::OnEnable() {
    if (enableUi)
        for (const auto& object : ObjectsAfterLevelComplete)
            if (auto* go = object.get()) go->SetActive(true);
    if (enableTutorialEvent.HasSubscribers()) enableTutorialEvent.Raise();
}
