#pragma once
// A guided button of the map lesson: its click asks the lesson to advance, after `delay` seconds when
// `useDelayForNextStep` is set, else at once.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class EventBasedQuestTutorialButton : public engine::MonoBehaviour {
public:
    static inline engine::Event<float> btnClickedEvent;

    bool useDelayForNextStep = false;
    float delay = 3.0f;

    void Start() override;
    void Click() const;
};
