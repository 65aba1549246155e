#pragma once
// Activates objectToEnable `wait` s of scaled time after it starts.
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class DelayedEnable : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> objectToEnable;
    float wait = 3.0f;

    void Start() override;

private:
    engine::Coroutine EnableLater();
};
