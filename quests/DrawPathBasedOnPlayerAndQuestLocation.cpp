/*
 * Turns game events into the two ends of the map route. Vehicle and player changes move the start,
 * an enabled quest sets both ends, and a quest's request or a closing cut-scene starts the
 * calculation. The last known player and quest location are kept here, so a quest event can set
 * both ends whatever came before. Handlers do nothing to the route when no path creator is
 * assigned.
 */
#include "quests/DrawPathBasedOnPlayerAndQuestLocation.h"

#include "city/DriveVehicleScript.h"
#include "hero/PlayerManager.h"
#include "quests/QuestCutsceneObject.h"
#include "quests/QuestScript.h"
#include "quests/mapPathCreator.h"

void DrawPathBasedOnPlayerAndQuestLocation::OnEnable() {
    subscriptions_.push_back(DriveVehicleScript::playerInVehicleEvent.Subscribe(
        this, [this](bool inVehicle, engine::Transform* vehicle) { UpdatePlayerCar(inVehicle, vehicle); }));
    subscriptions_.push_back(PlayerManager::playerChangedEvent.Subscribe(
        this, [this](engine::Camera* camera, engine::Transform* player) { UpdateCurrentPlayer(camera, player); }));
    subscriptions_.push_back(
        QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* quest) { UpdateCurrentQuest(quest); }));
    subscriptions_.push_back(QuestScript::cutsceneEnabledEvent.Subscribe(
        this, [this](QuestCutsceneObject* cutscene, bool enabled) { CacheCutsceneEnabledStatus(cutscene, enabled); }));
    subscriptions_.push_back(QuestScript::startCalculationEvent.Subscribe(this, [this] { StartPathCalculation(); }));
}

// Pairs with OnEnable, which appends to the list; without this, enabling again would add a second
// set of handlers.
void DrawPathBasedOnPlayerAndQuestLocation::OnDisable() { subscriptions_.clear(); }

// Takes the player already chosen, as playerChangedEvent reports only later changes.
void DrawPathBasedOnPlayerAndQuestLocation::Start() {
    if (PlayerManager* players = PlayerManager::instance.get()) activePlayerTransform = players->currentPlayer.get();
}

void DrawPathBasedOnPlayerAndQuestLocation::UpdatePlayerCar(bool inVehicle, engine::Transform* vehicle) {
    mapPathCreator* route = m_PathCreator.get();
    if (!route) return;
    // Anything but a vehicle actually entered, including a null one, falls through to the robot's
    // transform. If there is no robot either, the start stays where it was. activePlayerTransform
    // isn't changed by driving.
    if (inVehicle && vehicle) {
        route->StartTransform = vehicle;
    } else if (PlayerManager* players = PlayerManager::instance.get(); players && players->robot) {
        route->StartTransform = &players->robot->transform();
    }
}

void DrawPathBasedOnPlayerAndQuestLocation::UpdateCurrentPlayer(engine::Camera*, engine::Transform* player) {
    // Remembered even without a path creator, because UpdateCurrentQuest uses it later.
    activePlayerTransform = player;
    if (mapPathCreator* route = m_PathCreator.get()) route->StartTransform = player;
}

void DrawPathBasedOnPlayerAndQuestLocation::UpdateCurrentQuest(QuestScript* quest) {
    if (!quest) return;
    activeQuestLocation = quest->questLocation.get();
    // The player may have been chosen before this component started listening.
    if (!activePlayerTransform)
        if (PlayerManager* players = PlayerManager::instance.get()) activePlayerTransform = players->currentPlayer.get();
    mapPathCreator* route = m_PathCreator.get();
    // Both ends are written together or not at all: a quest without a location leaves the previous
    // start and end in place.
    if (route && activePlayerTransform && activeQuestLocation) {
        route->StartTransform = activePlayerTransform.get();
        route->EndTransform = activeQuestLocation.get();
    }
}

void DrawPathBasedOnPlayerAndQuestLocation::CacheCutsceneEnabledStatus(QuestCutsceneObject* cutscene, bool enabled) {
    // Acts only when the cut-scene closes, and only if that cut-scene asks for it; its opening is
    // ignored.
    if (cutscene && !enabled && cutscene->enablepathCalculationOnDisable) StartPathCalculation();
}

void DrawPathBasedOnPlayerAndQuestLocation::StartPathCalculation() {
    if (mapPathCreator* route = m_PathCreator.get()) route->StartCalculation(true);
}
