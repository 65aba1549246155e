#pragma once
// Keeps the route's start on what the player controls (the car he drives, else the hero) and its end on the
// active quest's location, and starts the route calculation when a quest or its cut-scene asks for it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
}
class mapPathCreator;
class QuestCutsceneObject;
class QuestScript;

class DrawPathBasedOnPlayerAndQuestLocation : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> offScreenIndicator;
    engine::Ref<engine::Transform> activePlayerTransform;
    engine::Ref<engine::Transform> activeQuestLocation;
    engine::Ref<mapPathCreator> m_PathCreator;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdatePlayerCar(bool inVehicle, engine::Transform* vehicle);
    void UpdateCurrentPlayer(engine::Camera* camera, engine::Transform* player);
    void UpdateCurrentQuest(QuestScript* quest);
    void CacheCutsceneEnabledStatus(QuestCutsceneObject* cutscene, bool enabled);
    void StartPathCalculation();

private:
    std::vector<engine::Subscription> subscriptions_;
};
