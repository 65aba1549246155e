#pragma once
// The weapon-equip quest's task: when it starts it asks for the shop lesson.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class EquipWeaponTask : public engine::MonoBehaviour {
public:
    static inline engine::Event<> enableEquipWeaponTutorialEvent;

    void Start() override {
        if (enableEquipWeaponTutorialEvent.HasSubscribers()) enableEquipWeaponTutorialEvent.Raise();
    }
};
