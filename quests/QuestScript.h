#pragma once
// One quest of the quest managers. Until the quest subsystem lands this holds only what the city scene's HUD
// reads: the quest vehicle, and the two static events the HUD follows.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class QuestCutsceneObject;

class QuestScript : public engine::MonoBehaviour {
public:
    // Raised whenever a quest switches one of its cut-scenes on (true) or off, before the cut-scene's objects
    // change; the cut-scene is valid for the call only. The music silencer follows it.
    static inline engine::Event<QuestCutsceneObject*, bool> cutsceneEnabledEvent;
    // Raised when a quest becomes the active one.
    static inline engine::Event<QuestScript*> questEnabledEvent;
    // Raised when a quest step wants the fire button made prominent (true) or back to normal (false).
    static inline engine::Event<bool> MakeFireButtonProminentEvent;
    // Raised after the player's vehicle has been moved to the quest's park point.
    static inline engine::Event<> VehicleParkedEvent;

    // The quest's own vehicle, when it has one.
    engine::Ref<engine::GameObject> questVehicle;

    bool HasQuestVehicle() const { return static_cast<bool>(questVehicle); }
    void SkipCutScene() {}
};
