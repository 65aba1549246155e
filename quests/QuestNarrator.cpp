/*
 * Plays a quest giver's clips in order, one step for each trigger. The subscriptions made in
 * OnEnable lead to PlayNarration, which restarts NarrationRoutine; the routine announces the clip
 * through static events and hides the active manager's continue button meanwhile.
 */
#include "quests/QuestNarrator.h"

#include "core/HelperFunctionsTQ.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestScript.h"

namespace {

bool CareerActive() { return HelperFunctionsTQ::isCareerMode() || HelperFunctionsTQ::IsCareerModeQuestSelected(); }

}  // namespace

// Holds the last valid index, not a count: three clips give 2 and an empty list gives -1.
void QuestNarrator::Start() { totalClipsLength = static_cast<int>(narrationAudioClips.size()) - 1; }

void QuestNarrator::OnEnable() {
    subscriptions_.push_back(QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* quest) {
        if (quest && quest->HasCutscenes()) PlayNarration();
    }));
    subscriptions_.push_back(
        QuestManagerScript::OnDialogueEnabledEvent.Subscribe(this, [this](QuestDialogueType type, bool enabled) {
            if (type == QuestDialogueType::PLAYER && enabled) PlayNarration();
        }));
    subscriptions_.push_back(QuestManagerScriptCareerMode::OnDialogueEnabledEvent.Subscribe(
        this, [this](QuestDialogueType type, bool enabled, bool playNarration) {
            if (playNarration && type == QuestDialogueType::PLAYER && enabled) PlayNarration();
        }));
}

void QuestNarrator::OnDisable() { subscriptions_.clear(); }

void QuestNarrator::PlayNarration() {
    if (CareerActive()) {
        const QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get();
        if (career && career->locationReached) return;
    } else {
        const QuestManagerScript* manager = QuestManagerScript::instance.get();
        if (manager && manager->locationReached) return;
    }
    // Only one sequence may run; an older one still waiting would show the continue button in the
    // middle of the new clip.
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(NarrationRoutine());
}

void QuestNarrator::EnableContinueButton(bool enable) {
    if (CareerActive()) {
        if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get())
            if (engine::ui::Button* button = career->questUI.dialogueContinueButton.get())
                button->gameObject().SetActive(enable);
    } else if (QuestManagerScript* manager = QuestManagerScript::instance.get()) {
        manager->EnableDialogueContinueButton(enable);
    }
}

engine::Coroutine QuestNarrator::NarrationRoutine() {
    // Both checks come before the button is hidden, so having no clip at this index leaves the
    // button as it was.
    if (currentNarrationIndex < 0 || currentNarrationIndex >= static_cast<int>(narrationAudioClips.size())) co_return;
    Clip clip = narrationAudioClips[static_cast<std::size_t>(currentNarrationIndex)];
    if (!clip) co_return;
    EnableContinueButton(false);
    co_await engine::WaitForSeconds(kWaitBeforeClip);
    if (playQuestNarrationEvent.HasSubscribers()) playQuestNarrationEvent.Raise(clip);
    if (narrationPlayedEvent.HasSubscribers()) narrationPlayedEvent.Raise(clip, currentNarrationIndex);
    // Advances only after the listeners have received the index, and stops at the last clip: three
    // clips give 0, 1, 2, then 2 again. A sequence stopped during the first wait has not advanced,
    // so the next one plays the same clip.
    if (currentNarrationIndex < totalClipsLength) ++currentNarrationIndex;
    co_await engine::WaitForSeconds(clip->length());
    EnableContinueButton(true);
}
