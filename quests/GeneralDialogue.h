#pragma once
// A dialogue box outside the quests (body text, voice clip, continue button), reached through the static
// `instance` (the first that wakes). The continue button shows once the clip has played.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class GeneralDialogue : public engine::MonoBehaviour {
public:
    static inline engine::Ref<GeneralDialogue> instance;
    static inline engine::Event<bool> dialogueEnabledEvent;
    static inline engine::Event<> btnClickedEvent;

    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::ui::Button> dialogueContinueButton;
    engine::Ref<engine::ui::Text> bodyText;
    engine::Ref<engine::GameObject> dialogue;

    void Awake() override;
    void OnDestroy() override;

    void EnableDialogue(const std::string& bodyString, std::shared_ptr<const engine::AudioClip> audioToPlay);
    void ContinuePressed();

private:
    void ShowContinue(bool show);
};
