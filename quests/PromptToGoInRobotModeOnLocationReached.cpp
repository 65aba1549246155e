/*
 * Decides, when a quest location is reached, whether the mission can start or the player must
 * first leave a vehicle or stop flying. UpdatePrompt either starts the mission at the end of the
 * frame or shows a dialogue, a heading and a narrator clip and sets
 * `keepCheckForRobotTransformation`. That flag lets SwitchedToRobot clear the prompt later and
 * start the mission after a delay. Both paths end in StartMission, which posts the start message
 * on the quest message bus.
 */
#include "quests/PromptToGoInRobotModeOnLocationReached.h"

#include "core/HelperFunctionsTQ.h"
#include "core/QuestConstantsTQ.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "hero/PlayerManager.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestMessageBus.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Turns off the kinematic flag so that physics moves the body again; a null object or one without
// a rigidbody is left alone.
void FreeBody(engine::GameObject* object) {
    if (!object) return;
    if (auto* body = object->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
}

}  // namespace

void PromptToGoInRobotModeOnLocationReached::OnEnable() {
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    // Emptied first, so enabling twice without a disable between does not leave two handlers
    // answering one event.
    subscriptions_.clear();
    subscriptions_.push_back(QuestManagerScriptCareerMode::OnLocationReachedEvent.Subscribe(this, [this] { UpdatePrompt(); }));
    subscriptions_.push_back(QuestManagerScript::OnLocationReachedEvent.Subscribe(this, [this] { UpdatePrompt(); }));
}

void PromptToGoInRobotModeOnLocationReached::OnDisable() { subscriptions_.clear(); }

void PromptToGoInRobotModeOnLocationReached::Dialogue(const std::string& text) const {
    // A career quest selected outside career mode also sends its dialogue to the career manager.
    if (isCareerMode || HelperFunctionsTQ::IsCareerModeQuestSelected()) {
        if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get())
            career->EnableQuestDialogue(text);
    } else if (QuestManagerScript* openWorld = QuestManagerScript::instance.get()) {
        openWorld->EnableQuestDialogue(text);
    }
}

void PromptToGoInRobotModeOnLocationReached::EnableHeading(const std::string& text) const {
    // Shows the heading through the manager of the current mode and then announces it, so
    // listeners hear of it only once it is set. Without that manager nothing is shown or
    // announced.
    if (isCareerMode) {
        if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get()) {
            career->questUI.ShowHeading(text);
            career->InvokeHeadingEnabledEvent(text);
        }
    } else if (QuestManagerScript* openWorld = QuestManagerScript::instance.get()) {
        openWorld->questUI.ShowHeading(text);
        QuestManagerScript::InvokeHeadingEnabledEvent(text);
    }
}

void PromptToGoInRobotModeOnLocationReached::StartMission() {
    QuestMessageBus::Send(QuestConstantsTQ::START_MISSION_STRING);
}

void PromptToGoInRobotModeOnLocationReached::StartMissionNow() { StartCoroutine(StartMissionAtEndOfFrame()); }

engine::Coroutine PromptToGoInRobotModeOnLocationReached::StartMissionAtEndOfFrame() {
    // The quest package reports the location before it moves on to the step that waits for the mission.
    co_await engine::WaitForEndOfFrame();
    StartMission();
}

void PromptToGoInRobotModeOnLocationReached::UpdatePrompt() {
    PlayerManager* players = PlayerManager::instance.get();
    UIManager* ui = UIManager::instance.get();
    // Without a player manager the player counts as a robot on the ground, so the mission starts
    // without a prompt.
    const PlayerKind kind = players ? players->playerState : PlayerKind::robot;
    // An active vehicle is checked before the player's state, so it takes precedence over the
    // cases below.
    if (players && players->activePlayerVehicle) {
        if (ui) ui->GetOutOfVehiclePrompt(PlayerKind::car);
        Dialogue("GET OFF THE CAR");
        EnableHeading("GET OFF THE CAR");
        StartClipSequence(kind == PlayerKind::bike ? getOffBikeClip : getOffCarClip);
        keepCheckForRobotTransformation = true;
        return;
    }
    switch (kind) {
        case PlayerKind::robot:
            // A flying robot has to change form first; one that is not flying starts the mission
            // straight away.
            if (players && players->isRobotFlying()) {
                if (ui) ui->TransformToRobotPrompt(true);
                Dialogue("TRANSFORM INTO ROBOT");
                EnableHeading("TRANSFORM INTO ROBOT");
                StartClipSequence(transformToRobotClip);
                keepCheckForRobotTransformation = true;
            } else {
                StartMissionNow();
            }
            return;
        case PlayerKind::bike:
            Dialogue("GET OFF THE BIKE");
            if (ui) ui->GetOutOfVehiclePrompt(PlayerKind::bike);
            EnableHeading("GET OFF THE BIKE");
            StartClipSequence(getOffBikeClip);
            keepCheckForRobotTransformation = true;
            if (BikeDialogueEnableEvent.HasSubscribers()) BikeDialogueEnableEvent.Raise();
            return;
        default:
            // Other states with no active vehicle have nothing to leave, so they need no prompt.
            StartMissionNow();
    }
}

void PromptToGoInRobotModeOnLocationReached::StartClipSequence(Clip clip) {
    // A prompt given while one waits replaces it.
    if (sequence_) StopCoroutine(sequence_);
    sequence_ = StartCoroutine(ClipSequence(std::move(clip)));
}

engine::Coroutine PromptToGoInRobotModeOnLocationReached::ClipSequence(Clip clip) {
    // Picks the manager on each call, because the button is switched again after the waits, when
    // the earlier instance may be gone.
    auto continueButton = [this](bool show) {
        if (isCareerMode) {
            if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get())
                career->EnableDialogueContinueButton(show);
        } else if (QuestManagerScript* openWorld = QuestManagerScript::instance.get()) {
            openWorld->EnableDialogueContinueButton(show);
        }
    };
    // The continue button stays hidden until the narrator is done. With a 5 second clip it returns
    // 5 seconds after `kWaitBeforeClip` has passed; with no clip, right after that first wait.
    continueButton(false);
    co_await engine::WaitForSeconds(kWaitBeforeClip);
    if (clip)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator(clip);
    // The clip's length is waited out even when no sound manager was there to play it.
    if (clip) co_await engine::WaitForSeconds(clip->length());
    continueButton(true);
}

void PromptToGoInRobotModeOnLocationReached::SwitchedToRobot() {
    // Only a switch that answers a prompt counts; other changes to robot form leave the UI and the
    // mission alone.
    if (!keepCheckForRobotTransformation) return;
    UIManager* ui = UIManager::instance.get();
    // A missing UI manager skips just the clean-up; the bodies are still freed and the mission
    // still starts.
    if (ui) {
        SetActive(ui->transformToRobotFlyingBtn.get(), false);
        SetActive(ui->promptPopupParent.get(), false);
        ui->DisableTransformationButtonAnimations();
        ui->EnableAllTransformationButtons(false);
        SetActive(ui->inventoryButton.get(), true);
    }
    if (PlayerManager* players = PlayerManager::instance.get()) {
        // The bike is freed only if the state still says bike at this point, while the active
        // vehicle is freed whatever the state.
        if (players->playerState == PlayerKind::bike) FreeBody(players->bike.get());
        FreeBody(players->activePlayerVehicle.get());
    }
    // The lambda captures nothing, as StartMission needs no instance.
    Invoke("StartMission", kWaitBeforeMission, [] { StartMission(); });
    // Lowering the flag keeps a second switch from sending the start message again until a new
    // prompt raises it.
    keepCheckForRobotTransformation = false;
}
