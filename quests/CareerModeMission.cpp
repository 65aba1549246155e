/*
 * Sets the scene for a career mission once the weapon-equip quest is complete: Start hides the
 * target marker, moves the robot and waits for the career manager's dialogue continue event.
 * EnableLocation shows the marker and ends the wait; OnDestroy ends it if that event never came.
 * The listening_ flag records whether a listener is registered.
 */
#include "quests/CareerModeMission.h"

#include "core/HelperFunctionsTQ.h"
#include "core/UIManager.h"
#include "hero/PlayerManager.h"
#include "quests/QuestManagerScriptCareerMode.h"

void CareerModeMission::Start() {
    if (!HelperFunctionsTQ::isCareerMode() || !HelperFunctionsTQ::IsWeaponEquipQuestComplete()) return;
    if (targetLocationTransform) targetLocationTransform->gameObject().SetActive(false);
    if (UIManager* ui = UIManager::instance.get()) ui->EnableAllTransformationButtons(false);
    if (PlayerManager* players = PlayerManager::instance.get()) {
        if (players->robot && playerStartingPosition)
            PlayerManager::SetPositionRotation(players->robot->transform(), *playerStartingPosition);
        players->LockCameraToPlayer();
    }
    if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get()) {
        // The event belongs to another object and may outlive this one, so the listener checks a
        // reference before it calls back.
        engine::Ref<CareerModeMission> self(this);
        continueListener_ = career->onDialogueContinueEvent.AddListener([self] {
            if (self) self->EnableLocation();
        });
        listening_ = true;
    }
}

void CareerModeMission::EnableLocation() {
    if (targetLocationTransform) targetLocationTransform->gameObject().SetActive(true);
    if (!listening_) return;
    listening_ = false;
    if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get())
        career->onDialogueContinueEvent.RemoveListener(continueListener_);
}

void CareerModeMission::OnDestroy() {
    if (!listening_) return;
    if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get())
        career->onDialogueContinueEvent.RemoveListener(continueListener_);
}
