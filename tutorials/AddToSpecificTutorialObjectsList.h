#pragma once
// Offers its own object to a lesson's step when it wakes; no lesson of the game listens.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class AddToSpecificTutorialObjectsList : public engine::MonoBehaviour {
public:
    static inline engine::Event<engine::GameObject*, int> tutorialObjectEnabledEvent;

    int addAtThisTutorialIndex = 0;

    void Awake() override {
        if (tutorialObjectEnabledEvent.HasSubscribers()) tutorialObjectEnabledEvent.Raise(&gameObject(), addAtThisTutorialIndex);
    }
};
