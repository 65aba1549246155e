#pragma once
// A car a quest wants the player to take: its highlight markers, its quest trigger's object and its ordinary
// door trigger, which the quest scripts switch. It unparents itself when it wakes and raises
// `driveableVehicleEnabled` each time it is enabled.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class QuestDriveableVehicle : public engine::MonoBehaviour {
public:
    static inline engine::Event<QuestDriveableVehicle*> driveableVehicleEnabled;

    std::vector<engine::Ref<engine::GameObject>> makeCarProminentObjects;
    // The object of its `QuestDriveableVehicleTrigger`.
    engine::Ref<engine::GameObject> questDriveableVehicleTriggerScript;
    engine::Ref<engine::GameObject> defaultHandleTrigger;
    bool prominent = false;

    void Awake() override { transform().SetParent(nullptr); }
    void OnEnable() override {
        if (driveableVehicleEnabled.HasSubscribers()) driveableVehicleEnabled.Raise(this);
    }
    void MakeCarProminent(bool makeProminent) {
        prominent = makeProminent;
        for (const auto& object : makeCarProminentObjects)
            if (object) object->SetActive(makeProminent);
    }
};
