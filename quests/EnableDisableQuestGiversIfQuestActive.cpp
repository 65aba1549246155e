/*
 * Hides the quest givers while a quest runs and brings them back when it ends. Start, completion
 * and abort events of both quest managers are heard, since a quest of either kind can run in the
 * open world. Starts lead to DisableGivers, and completions and aborts to EnableGivers.
 */
#include "quests/EnableDisableQuestGiversIfQuestActive.h"

#include "core/HelperFunctionsTQ.h"
#include "quests/CareerModeMission.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"

void EnableDisableQuestGiversIfQuestActive::Awake() {
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    if (!isCareerMode) return;
    gameObject().SetActive(false);
    SetEnabled(false);
}

void EnableDisableQuestGiversIfQuestActive::OnEnable() {
    // Builds a start handler for one kind of quest; career is captured by value, so the handler
    // stays valid after OnEnable returns.
    const auto off = [this](bool career) { return [this, career](QuestScript*) { DisableGivers(career); }; };
    const auto on = [this](QuestScript*) { EnableGivers(); };
    subscriptions_.push_back(QuestManagerScript::QuestStartEventDelegate.Subscribe(this, off(false)));
    subscriptions_.push_back(QuestManagerScriptCareerMode::QuestStartEventDelegate.Subscribe(this, off(true)));
    subscriptions_.push_back(QuestManagerScript::QuestCompleteEvent.Subscribe(this, on));
    subscriptions_.push_back(QuestManagerScriptCareerMode::QuestCompleteEvent.Subscribe(this, on));
    subscriptions_.push_back(QuestManagerScript::OnQuestAbortedEvent.Subscribe(this, on));
    subscriptions_.push_back(QuestManagerScriptCareerMode::OnQuestAbortedEvent.Subscribe(this, on));
}

void EnableDisableQuestGiversIfQuestActive::OnDisable() { subscriptions_.clear(); }

void EnableDisableQuestGiversIfQuestActive::DisableGivers(bool careerQuest) {
    for (const auto& giver : allQuestGivers)
        if (giver) giver->SetActive(false);
    // Must come after the loop, which would otherwise hide the current mission's giver again if it
    // is in the list.
    if (careerQuest)
        if (CareerModeMissionManager* missions = CareerModeMissionManager::instance.get()) missions->EnableCurrentMission();
}

void EnableDisableQuestGiversIfQuestActive::EnableGivers() {
    for (const auto& giver : allQuestGivers) {
        if (!giver) continue;
        giver->SetActive(true);
        // A giver that carries a mission also gets its target marker back, which may have been
        // hidden separately from the giver.
        if (auto* mission = giver->GetComponent<CareerModeMission>())
            if (engine::Transform* marker = mission->targetLocationTransform.get()) marker->gameObject().SetActive(true);
    }
}
