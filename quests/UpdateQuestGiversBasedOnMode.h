#pragma once
// In the open world: moves the career mission givers to their open-world places, turns on their triggers, and
// tells every open-world giver (its map icon and its trigger) which quest the open-world manager offers next.
//
// Choice recorded here: a career giver that is hidden when it starts (the career's mission manager shows only
// the selected one) is shown, with its mission marker hidden, so its trigger and map icon work in the open
// world.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "quests/AllQuestInfo.h"
#include "quests/CareerModePositionData.h"

class QuestScript;

class UpdateQuestGiversBasedOnMode : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> cmTrigger;
    std::vector<engine::Ref<engine::GameObject>> openWorldQuestGivers;
    std::vector<AllQuestInfo> allQuestInfo;
    std::vector<CareerModePositionData> cmMissionPositions;
    bool isCareerMode = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void UpdateQuestGiverInfo(QuestScript* completed);
    // Every open-world giver announces entry `index` of `allQuestInfo`.
    void SetQuestGiverInfo(int index);

private:
    engine::Subscription completed_;
};
