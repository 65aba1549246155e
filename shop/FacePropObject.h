#pragma once
// A mask on a hero's head, shown for the mask item whose id equals `shopID`. Every prop announces itself when
// it is enabled, so the updaters know which mask was shown last.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class FacePropObject : public engine::MonoBehaviour {
public:
    static inline engine::Event<FacePropObject*> onEnabledEvent;
    std::string shopID = "MSK0";

    void OnEnable() override {
        if (onEnabledEvent.HasSubscribers()) onEnabledEvent.Raise(this);
    }
};
