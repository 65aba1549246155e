#pragma once
// One step of the zombie tutorial: its texts, narration, highlight and related objects, and its events.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

struct TutorialObject {
    engine::Ref<engine::GameObject> maskObject;
    std::vector<engine::Ref<engine::GameObject>> tutorialRelatedObejts;
    std::string headerText, bodyText;
    std::shared_ptr<const engine::AudioClip> narratorClip;
    float WaitBeforeInvoking = 0.0f;
    engine::Action<> eventOnStart, eventOnComplete;
    bool isComplete = false;

    // Shows (or hides) the highlight and related objects; hiding marks the step complete.
    void EnableRelatedObjects(bool enable);
    void InvokeStartEvents() { eventOnStart.Invoke(); }
};
