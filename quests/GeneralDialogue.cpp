/*
 * Shows one piece of dialogue with its voice clip and holds the continue button back for the
 * clip's length. `EnableDialogue` opens the box and `ContinuePressed` closes it; both report
 * through `dialogueEnabledEvent`, and closing raises `btnClickedEvent` after that.
 */
#include "quests/GeneralDialogue.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void GeneralDialogue::Awake() {
    if (!instance) instance = this;
    m_AudioSource = gameObject().GetComponent<engine::AudioSource>();
    if (engine::ui::Button* button = dialogueContinueButton.get()) button->onClick.AddListener([this] { ContinuePressed(); });
}

void GeneralDialogue::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void GeneralDialogue::ShowContinue(bool show) {
    if (engine::ui::Button* button = dialogueContinueButton.get()) button->gameObject().SetActive(show);
}

void GeneralDialogue::EnableDialogue(const std::string& bodyString, std::shared_ptr<const engine::AudioClip> audioToPlay) {
    if (bodyText) bodyText->text = bodyString;
    if (dialogue) dialogue->SetActive(true);
    if (dialogueEnabledEvent.HasSubscribers()) dialogueEnabledEvent.Raise(true);
    if (engine::AudioSource* source = m_AudioSource.get()) {
        source->clip = audioToPlay;
        source->Play();
    }
    ShowContinue(false);
    // A timer left from an earlier dialogue would show the button too soon: after a 10-second clip
    // replaced at second 8, it would come 2 seconds into the new one. No clip counts as a length
    // of 0.
    CancelInvoke("ShowContinue");
    Invoke("ShowContinue", audioToPlay ? audioToPlay->length() : 0.0f, [this] { ShowContinue(true); });
}

void GeneralDialogue::ContinuePressed() {
    if (dialogue) dialogue->SetActive(false);
    if (dialogueEnabledEvent.HasSubscribers()) dialogueEnabledEvent.Raise(false);
    if (btnClickedEvent.HasSubscribers()) btnClickedEvent.Raise();
}
