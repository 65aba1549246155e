#pragma once
// Runs WhenEnable once, when it starts (not on later enables).
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class EnableDisable : public engine::MonoBehaviour {
public:
    engine::Action<> WhenEnable;

    void Start() override { WhenEnable.Invoke(); }
};
