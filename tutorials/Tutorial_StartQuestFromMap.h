#pragma once
// The lesson on starting a quest from the big map. For now only its static event: raised with the narration
// clip when a lesson step that has one starts; the sound manager plays it on the narrator source.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class AudioClip;
}

class Tutorial_StartQuestFromMap : public engine::MonoBehaviour {
public:
    static inline engine::Event<std::shared_ptr<const engine::AudioClip>> tutorialObjectEnabledEvent;
};
