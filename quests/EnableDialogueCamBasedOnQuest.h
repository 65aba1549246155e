#pragma once
// The quests' dialogue-camera switcher. Until the dialogue cut lands it holds the two cameras the hero-model
// switcher hands it: the chosen model's dialogue camera and its car camera.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class EnableDialogueCamBasedOnQuest : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> playerDialogueCamera;
    engine::Ref<engine::GameObject> vehicleCamera;
};
