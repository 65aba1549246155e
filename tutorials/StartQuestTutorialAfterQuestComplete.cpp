/*
 * Waits for one particular quest to complete, then runs a timed coroutine that ends in a dialogue
 * whose continue button fires the configured callbacks. Three subscriptions carry it: quest
 * completion for as long as the object is enabled, popup closing only while the sequence runs, and
 * the continue click only while the dialogue is awaited.
 */
#include "tutorials/StartQuestTutorialAfterQuestComplete.h"

#include "core/HelperFunctionsTQ.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "quests/GeneralDialogue.h"
#include "quests/PlayerRewardsAndEffectsAfterQuestComplete.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestScript.h"

void StartQuestTutorialAfterQuestComplete::OnEnable() {
    questComplete_ = QuestManagerScript::QuestCompleteEvent.Subscribe(this, [this](QuestScript* q) { QuestCompleted(q); });
}

void StartQuestTutorialAfterQuestComplete::OnDisable() {
    questComplete_.Reset();
    dialogueContinue_.Reset();
    popupClosed_.Reset();
}

void StartQuestTutorialAfterQuestComplete::QuestCompleted(QuestScript* quest) {
    if (HelperFunctionsTQ::isCareerMode() || !quest || quest->questNumber != kQuestNumber) return;
    engine::Debug::Log("[tutorial] quest 1 done: the map lesson's bridge starts");
    StartCoroutine("Sequence", Sequence());
}

engine::Coroutine StartQuestTutorialAfterQuestComplete::Sequence() {
    running_ = true;
    // This happens before the first wait, so the countdown cannot run out during the 12 s that
    // follow.
    if (QuestManagerScript* quests = QuestManagerScript::instance.get())
        quests->StopQuestStartingRoutines();
    else
        engine::Debug::LogWarning("[tutorial] no open-world quest manager; the next call is not held back");
    popupClosed_ = PlayerRewardsAndEffectsAfterQuestComplete::questCompletePopupClosedEvent.Subscribe(this, [] {
        if (QuestManagerScript* quests = QuestManagerScript::instance.get()) quests->StopQuestStartingRoutines();
    });
    co_await engine::WaitForSeconds(kFadeDelay);
    // The manager is looked up after each wait and not kept across it, since it may go away in the
    // meantime.
    UIManager* ui = UIManager::instance.get();
    if (ui && ui->fadeImage) ui->fadeImage->SetActive(true);
    co_await engine::WaitForSeconds(kCutsceneDelay);
    if ((ui = UIManager::instance.get())) ui->RenderAllGameplayCanvases(false);
    if (cutscene) cutscene->SetActive(true);
    // With the default duration the dialogue opens 12 + 2 + 10 = 24 s after the quest completes.
    co_await engine::WaitForSeconds(cutsceneDuration);
    if (cutscene) cutscene->SetActive(false);
    running_ = false;
    // From here on, a closing reward popup no longer stops the quest calls.
    popupClosed_.Reset();
    GeneralDialogue* dialogue = GeneralDialogue::instance.get();
    if (!dialogue) {
        engine::Debug::LogWarning("[tutorial] no general dialogue; the map lesson's bridge goes straight on");
        eventToInvokeOnContinue.Invoke();
        co_return;
    }
    // The click event is static and not tied to one dialogue, so subscribing only now keeps
    // earlier continue clicks from counting.
    dialogueContinue_ = GeneralDialogue::btnClickedEvent.Subscribe(this, [this] { DialogueContinued(); });
    dialogue->EnableDialogue(kDialogueText, dialogueClip);
}

void StartQuestTutorialAfterQuestComplete::DialogueContinued() {
    // Dropping the handle first makes the callbacks run once; a continue click in a later dialogue
    // does not fire them again.
    dialogueContinue_.Reset();
    eventToInvokeOnContinue.Invoke();
}
