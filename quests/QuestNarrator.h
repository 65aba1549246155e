#pragma once
// A quest giver's narrator: its clips and the index of the next one. For now the managers set the index back
// and switch its object; the sound manager plays what `playQuestNarrationEvent` hands it.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class AudioClip;
}

class QuestNarrator : public engine::MonoBehaviour {
public:
    static inline engine::Event<std::shared_ptr<const engine::AudioClip>> playQuestNarrationEvent;

    std::vector<std::shared_ptr<const engine::AudioClip>> narrationAudioClips;
    int currentNarrationIndex = 0;

    void ResetIndex() { currentNarrationIndex = 0; }
};
