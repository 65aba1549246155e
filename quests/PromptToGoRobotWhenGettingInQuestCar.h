#pragma once
// The prompt at a quest car's trigger. Until it lands: its static event (the player inside the area or not,
// and the quest vehicle of the trigger).
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class QuestDriveableVehicle;

class PromptToGoRobotWhenGettingInQuestCar : public engine::MonoBehaviour {
public:
    static inline engine::Event<bool, QuestDriveableVehicle*> SwitchedToRobotInCarTriggerEvent;
};
