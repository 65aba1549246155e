#pragma once
// Runs onEnableEvent once the object has stayed enabled for `delay` s of scaled time (restarted on every enable);
// disabling cancels the pending run and runs onDisableEvent at once.
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class OnEnableDisableDelayRelay : public engine::MonoBehaviour {
public:
    int delay = 0;
    engine::Action<> onEnableEvent;
    engine::Action<> onDisableEvent;

    void OnEnable() override;
    void OnDisable() override;
    void AfterDelay();
};
