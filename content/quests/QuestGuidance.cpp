#include "content/quests/QuestGuidance.h"

#include "content/ContentRegistry.h"
#include "content/quests/CityRoadGraph.h"
#include "content/quests/QuestMaps.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/render/Camera.h"
#include "hero/PlayerManager.h"
#include "quests/EnableDialogueCamBasedOnQuest.h"
#include "quests/GameUI.h"

namespace content::quests {

using namespace engine;

GameUI* PlaceQuestGuidance(const city::CityLayout& layout, const QuestGuidanceCanvases& canvases) {
    Place("QuestRewards");
    Place("QuestRoute");
    PlaceCityRoadGraph(Place("RoadRoute"), layout);
    if (canvases.questCanvas) Place("GeneralDialogue", &canvases.questCanvas->transform());
    GameUI* maps = canvases.mapCanvas ? PlaceQuestMaps(layout, *canvases.mapCanvas, canvases.hudCanvases).GetComponent<GameUI>()
                                      : nullptr;

    // The bike's dialogue camera rides with the bike when there is one; the hero models bring their own.
    // Without its bike camera the switcher ignores every dialogue, and the HUD a dialogue hid never comes back.
    if (EnableDialogueCamBasedOnQuest* cams = canvases.dialogueCameras) {
        PlayerManager* players = PlayerManager::instance.get();
        Transform* bike = players && players->bike ? &players->bike->transform() : nullptr;
        GameObject* go = GameObject::Create("BikeDialogueCamera", bike ? bike : &cams->transform());
        go->transform().SetLocalPosition({1.5f, 1.8f, 3.0f});
        go->transform().SetLocalEulerAngles({12.0f, 205.0f, 0.0f});
        go->AddComponent<Camera>();
        go->SetActive(false);
        cams->bikeDialogueCam = go;
    }
    return maps;
}

}  // namespace content::quests
