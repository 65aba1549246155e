/*
 * Handles a declined quest call. Start reads the tuning and wires the buttons; CancelTheCall swaps
 * the call panel for the details panel and schedules CallAgain, while StartQuestManually undoes
 * the cancelled state and picks up the call at once. The questCancelled flag ties the three
 * together: CallAgain acts only while it is set.
 */
#include "quests/CallCancelScript.h"

#include "core/GlobalGameManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestScript.h"

void CallCancelScript::Start() {
    m_QuestManager = gameObject().GetComponent<QuestManagerScript>();
    // Without a global manager the field defaults stay: cancelling allowed and 40 s until the next
    // call.
    if (const GlobalGameManager* global = Singleton<GlobalGameManager>::Instance()) {
        canCancelTheCall = global->m_JsonData.canCancelTheCall;
        timeToCallAgainIfCancelled = global->m_JsonData.timeToCallAgainIfCancelled;
    }
    engine::ui::Button* cancel = callCancelButton.get();
    if (!cancel) return;
    cancel->gameObject().SetActive(canCancelTheCall);
    cancel->onClick.AddListener([this] { CancelTheCall(); });
    for (const auto& button : startQuestManuallyButton)
        if (button) button->onClick.AddListener([this] { StartQuestManually(); });
}

void CallCancelScript::CancelTheCall() {
    questCancelled = true;
    QuestManagerScript* manager = m_QuestManager.get();
    if (manager && manager->questUI.callUIParent) manager->questUI.callUIParent->SetActive(false);
    if (cancelledMissionDetails) cancelledMissionDetails->SetActive(true);
    // With no current quest the name is empty; the texts are still set, so no name from an earlier
    // call stays on the panel.
    const QuestScript* quest = manager ? manager->GetCurrentQuest() : nullptr;
    const std::string name = quest ? quest->questName : std::string();
    if (missionNameText) missionNameText->text = name;
    if (missionAvailableText) missionAvailableText->text = name + kAvailableSuffix;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPhoneRinging(false);
    if (UIManager* hud = UIManager::instance.get()) hud->RenderAllGameplayCanvases(true);
    Invoke("CallAgain", timeToCallAgainIfCancelled, [this] { CallAgain(); });
}

void CallCancelScript::StartQuestManually() {
    if (cancelledMissionDetails) cancelledMissionDetails->SetActive(false);
    questCancelled = false;
    // The name must match the one given to Invoke, or the delayed call would still be pending
    // during the quest.
    CancelInvoke("CallAgain");
    if (QuestManagerScript* manager = m_QuestManager.get()) manager->questUI.PickCall(true);
}

void CallCancelScript::CallAgain() {
    if (!questCancelled) return;
    if (QuestManagerScript* manager = QuestManagerScript::instance.get()) manager->CallAgain();
    questCancelled = false;
}
