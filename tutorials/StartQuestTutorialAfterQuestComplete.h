#pragma once
// The bridge from the first open-world quest to the map lesson. When quest 1 completes outside career mode it
// stops the next call's countdown, and on scaled time: 12 s later shows the fade image, 2 s later hides the
// gameplay HUD and plays `cutscene`, `cutsceneDuration` later hides it and opens the general dialogue telling
// the player to start the next quest from the map; its continue button runs `eventToInvokeOnContinue`.
// A quest manager, HUD or dialogue box that is absent skips its call with a log line.
// Choices: the quest manager's completion allows the next call again once its reward popup closes, after the
// completion event; while the bridge runs it stops the call sequences once more at that moment, so no call comes
// before the map lesson. Without a dialogue box the bridge goes straight on to `eventToInvokeOnContinue`.
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}
class QuestScript;

class StartQuestTutorialAfterQuestComplete : public engine::MonoBehaviour {
public:
    static constexpr int kQuestNumber = 1;
    static constexpr float kFadeDelay = 12.0f;
    static constexpr float kCutsceneDelay = 2.0f;
    static inline const std::string kDialogueText = "WELL DONE! NOW FOLLOW THE INSTRUCTIONS TO START QUEST FROM MAP";

    engine::Ref<engine::GameObject> cutscene;
    float cutsceneDuration = 10.0f;
    std::shared_ptr<const engine::AudioClip> dialogueClip;
    engine::Action<> eventToInvokeOnContinue;

    void OnEnable() override;
    void OnDisable() override;

    void QuestCompleted(QuestScript* quest);
    bool running() const { return running_; }

private:
    engine::Coroutine Sequence();
    void DialogueContinued();

    engine::Subscription questComplete_, dialogueContinue_, popupClosed_;
    bool running_ = false;
};
