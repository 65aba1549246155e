#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class QuestScript;

// On a quest object: with the tuning's `dontGetBackInCar`, swaps the default trigger for the new one and tells
// the quest, when the object wakes.
class Exp2DontGetBackInCar : public engine::MonoBehaviour {
public:
    bool dontGetBackInCar = false;
    engine::Ref<engine::GameObject> defaultTrigger, newTrigger;
    engine::Ref<QuestScript> m_Quest;

    void Awake() override;
};
