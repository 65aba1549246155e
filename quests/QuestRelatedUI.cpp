/*
 * Fills the quest HUD's texts and switches its panels, with SetText and Show passing over unset
 * references. A call takes two steps: EnableCall shows the caller, starts the ringing and binds
 * the pick button, and the press runs PickCall, which hides the call and may invoke
 * eventOnCallPicked for the quest to go on.
 */
#include "quests/QuestRelatedUI.h"

#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "quests/QuestDialogueStrings.h"

namespace {

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

bool QuestRelatedUI::EnableDialogue(const QuestDialogueStrings& dialogues, bool isStartingDialogue) {
    const std::string* line = isStartingDialogue ? dialogues.StartingLine() : dialogues.EndingLine();
    // Without a line the dialogue box stays as it was, and the caller learns it from the false
    // answer.
    if (!line) return false;
    EnableDialogue(dialogues.questGiverName, *line);
    return true;
}

void QuestRelatedUI::EnableDialogue(const std::string& questGiverName, const std::string& newDialogueText) {
    SetText(questGiverNameText, questGiverName);
    SetText(dialogueText, newDialogueText);
    Show(dialogueParent, true);
}

// The empty giver name clears the one left by an earlier dialogue.
void QuestRelatedUI::EnablePlayerDialogue(const std::string& newDialogueText) { EnableDialogue("", newDialogueText); }

void QuestRelatedUI::CloseDialogue() { Show(dialogueParent, false); }

bool QuestRelatedUI::IsDialogueShown() const { return dialogueParent && dialogueParent->activeSelf(); }

void QuestRelatedUI::EnableCall(const std::string& callerName, bool enableQuestAfterCall) {
    if (UIManager* ui = UIManager::instance.get()) ui->RenderAllGameplayCanvases(false);
    SetText(callerNameText, callerName);
    Show(callUIParent, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPhoneRinging(true);
    if (engine::ui::Button* button = pickCallButton.get()) {
        // The previous call's listener must go first, or one press would also run PickCall for
        // earlier calls. The new listener captures this object, which must therefore outlive the
        // binding.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, enableQuestAfterCall] { PickCall(enableQuestAfterCall); });
    }
}

void QuestRelatedUI::PickCall(bool enableQuestAfterCall) {
    Show(callUIParent, false);
    if (enableQuestAfterCall) eventOnCallPicked.Invoke();
}

void QuestRelatedUI::ShowHeading(const std::string& heading) {
    if (!headingText) return;
    headingText->text = heading;
    headingText->gameObject().SetActive(true);
}

std::string QuestRelatedUI::HeadingText() const { return headingText ? headingText->text : std::string(); }

void QuestRelatedUI::ShowNextQuestUI(bool show) { Show(nextQuestParent, show); }

void QuestRelatedUI::SetNextQuestText(const std::string& text) { SetText(nextQuestText, text); }
