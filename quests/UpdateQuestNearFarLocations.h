#pragma once
// On a quest object: with the tuning's `areLocationsFar`, moves the quest's cut-scene, tasks and target to the
// far places when the object wakes, and tells the quest. The near places are the content's own.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "quests/QuestPositions.h"

class QuestScript;

class UpdateQuestNearFarLocations : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> cutsceneToRelocate, task1, task2, targetLocation;
    engine::Ref<QuestPositions> questPositionsNear, questPositionsFar;
    bool makeLocationFar = false;
    engine::Ref<QuestScript> m_Quest;

    void Awake() override;
};
