#pragma once
// A quest giver's narrator: its clips, played one per trigger (a quest with cut-scenes enabled, or a player
// dialogue of either manager) until the last, which later triggers replay. The continue button of the active
// manager's dialogue stays hidden from the trigger until 1 s plus the clip's length has passed. Nothing plays
// once the active manager has reached the quest location. The sound manager plays what
// `playQuestNarrationEvent` hands it.
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "quests/QuestDialogueType.h"

namespace engine {
class AudioClip;
}
class QuestScript;

class QuestNarrator : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static constexpr float kWaitBeforeClip = 1.0f;

    static inline engine::Event<Clip> playQuestNarrationEvent;
    static inline engine::Event<Clip, int> narrationPlayedEvent;

    std::vector<Clip> narrationAudioClips;
    int currentNarrationIndex = 0;
    int totalClipsLength = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ResetIndex() { currentNarrationIndex = 0; }
    // Step 2 on: the location check, then a fresh narration sequence.
    void PlayNarration();

private:
    engine::Coroutine NarrationRoutine();
    static void EnableContinueButton(bool enable);
    std::vector<engine::Subscription> subscriptions_;
    engine::CoroutineHandle running_;
};
