#pragma once
// A quest's narrator. For now only its static event, which the sound manager plays on the narrator source;
// the quest subsystem raises it (1 s after a narration starts, with the narrator's clip).
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class AudioClip;
}

class QuestNarrator : public engine::MonoBehaviour {
public:
    static inline engine::Event<std::shared_ptr<const engine::AudioClip>> playQuestNarrationEvent;
};
