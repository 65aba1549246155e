#pragma once
// A helicopter brought down: 1.5 s of real time after `Explode` it gets a 100 kg rigid body, so it falls, and
// its explosion shows.
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class DestroyHelicopterAfterDelay : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> obj, explosion, onDrone;

    void Explode();

private:
    engine::Coroutine Crash();
};
