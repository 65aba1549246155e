#pragma once
// The chapter lesson of the city scene. For now only what the chapters screen calls: it advances the lesson when
// the step it names is the current one. Until the lesson lands there is no instance, so callers skip the call.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class AudioClip;
}

class InGameTutorialManager : public engine::MonoBehaviour {
public:
    static inline InGameTutorialManager* instance = nullptr;
    static inline engine::Event<std::shared_ptr<const engine::AudioClip>> tutorialObjectEnabledEvent;

    void EnableNextTutorial(int /*index*/) {}
};
