#pragma once
// A reward overlay: its enabling tells the HUD manager to hide the gameplay canvases and show its reward object.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class EnableRewardUIObject : public engine::MonoBehaviour {
public:
    static inline engine::Event<> enableRewardObjectEvent;

    void OnEnable() override {
        if (enableRewardObjectEvent.HasSubscribers()) enableRewardObjectEvent.Raise();
    }
};
