#pragma once
// A car a quest wants the player to take. Until the quest cars land: the event raised when one is enabled, the
// highlight objects it shows while it is prominent, its quest trigger and its ordinary door trigger.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class QuestDriveableVehicle : public engine::MonoBehaviour {
public:
    static inline engine::Event<QuestDriveableVehicle*> driveableVehicleEnabled;

    std::vector<engine::Ref<engine::GameObject>> makeCarProminentObjects;
    engine::Ref<engine::GameObject> questDriveableVehicleTriggerScript;
    engine::Ref<engine::GameObject> defaultHandleTrigger;
    bool prominent = false;

    void OnEnable() override {
        if (driveableVehicleEnabled.HasSubscribers()) driveableVehicleEnabled.Raise(this);
    }
    void MakeCarProminent(bool makeProminent) {
        prominent = makeProminent;
        for (const auto& object : makeCarProminentObjects)
            if (object) object->SetActive(makeProminent);
    }
};
