/*
 * Swaps between the gameplay view and a dialogue view whenever one of three dialogue sources
 * reports opening or closing. All three events end in OnDialogue, which toggles the hero camera
 * and HUD and then lets SwitchDialogueCamera pick the camera for what the player controls. Every
 * step takes the same flag, so closing runs the path of opening with the values reversed.
 */
#include "quests/EnableDialogueCamBasedOnQuest.h"

#include "core/UIManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/PlayerManager.h"
#include "quests/GeneralDialogue.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void Freeze(engine::GameObject* body, bool freeze) {
    // A kinematic body is no longer moved by forces or gravity, so the vehicle holds still while
    // people talk. An object without a Rigidbody is skipped.
    if (auto* rb = body ? body->GetComponent<engine::Rigidbody>() : nullptr) rb->SetIsKinematic(freeze);
}

}  // namespace

void EnableDialogueCamBasedOnQuest::OnEnable() {
    subscriptions_.push_back(QuestManagerScript::OnDialogueEnabledEvent.Subscribe(
        this, [this](QuestDialogueType, bool enabled) { OnDialogue(enabled); }));
    subscriptions_.push_back(QuestManagerScriptCareerMode::OnDialogueEnabledEvent.Subscribe(
        this, [this](QuestDialogueType, bool enabled, bool) { OnDialogue(enabled); }));
    subscriptions_.push_back(GeneralDialogue::dialogueEnabledEvent.Subscribe(this, [this](bool enabled) { OnDialogue(enabled); }));
}

void EnableDialogueCamBasedOnQuest::OnDisable() { subscriptions_.clear(); }

// Saves the authored pose once, before any dialogue restores it in SwitchDialogueCamera.
void EnableDialogueCamBasedOnQuest::Start() {
    if (engine::GameObject* cam = playerDialogueCamera.get()) {
        defaultPlayerCamPosition = cam->transform().localPosition();
        defaultPlayerCamRotation = cam->transform().localEulerAngles();
    }
}

void EnableDialogueCamBasedOnQuest::OnDialogue(bool enable) {
    // Without both of these cameras nothing is switched, so the HUD and hero camera stay on.
    // vehicleCamera isn't required; a missing one is simply skipped later.
    if (!playerDialogueCamera || !bikeDialogueCam) return;
    PlayerManager* players = PlayerManager::instance.get();
    if (players && players->robotCam) players->robotCam->SetEnabled(!enable);
    if (UIManager* hud = UIManager::instance.get()) hud->RenderAllGameplayCanvases(!enable);
    SwitchDialogueCamera(enable);
}

void EnableDialogueCamBasedOnQuest::SwitchDialogueCamera(bool enable) {
    PlayerManager* players = PlayerManager::instance.get();
    if (!players) return;
    // The bike is tested first, so it wins even if activePlayerVehicle is set, and the hero's
    // camera is used only with neither. The branch is chosen afresh on closing, so closing undoes
    // opening as long as the player's state is the same at both.
    if (players->playerState == PlayerKind::bike) {
        Freeze(players->bike.get(), enable);
        SetActive(bikeDialogueCam.get(), enable);
    } else if (engine::GameObject* car = players->activePlayerVehicle.get()) {
        Freeze(car, enable);
        SetActive(vehicleCamera.get(), enable);
    } else if (players->playerState == PlayerKind::robot) {
        if (engine::GameObject* cam = playerDialogueCamera.get()) {
            // The local pose is put back before the camera goes active, so each dialogue starts
            // from the same framing however the camera was moved since.
            cam->transform().SetLocalPosition(defaultPlayerCamPosition);
            cam->transform().SetLocalEulerAngles(defaultPlayerCamRotation);
            cam->SetActive(enable);
        }
    }
}

// Touches only the camera objects and the tutorial; frozen bodies and the hero camera keep their
// state.
void EnableDialogueCamBasedOnQuest::DisableAllDialogueCams() {
    SetActive(playerDialogueCamera.get(), false);
    SetActive(bikeDialogueCam.get(), false);
    SetActive(vehicleCamera.get(), false);
    if (UIManager* hud = UIManager::instance.get()) hud->EnableTutorial();
}

// Skips the camera check of OnDialogue and leaves robotCam as it is.
void EnableDialogueCamBasedOnQuest::ShowTestDialogue(bool show) {
    if (UIManager* hud = UIManager::instance.get()) hud->RenderAllGameplayCanvases(!show);
    SwitchDialogueCamera(show);
}
