#pragma once
// While any quest or general dialogue shows: the hero camera off, the gameplay HUD hidden and a dialogue camera
// that fits what the player controls (the bike's, frozen; the driven car's, frozen; the hero's, from the pose
// it had when the scene started). The hero-model switcher hands it the chosen model's cameras.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class EnableDialogueCamBasedOnQuest : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> playerDialogueCamera;
    engine::Ref<engine::GameObject> bikeDialogueCam;
    engine::Ref<engine::GameObject> vehicleCamera;
    engine::Vector3 defaultPlayerCamPosition;
    engine::Vector3 defaultPlayerCamRotation;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // A dialogue opened (true) or closed, of any kind.
    void OnDialogue(bool enable);
    void DisableAllDialogueCams();
    void ShowTestDialogue(bool show);

private:
    void SwitchDialogueCamera(bool enable);
    std::vector<engine::Subscription> subscriptions_;
};
