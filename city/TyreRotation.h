#pragma once
// A spinning tyre: turns its own transform in local space by `rotationAngle` × `speed` per second.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class TyreRotation : public engine::MonoBehaviour {
public:
    float speed = 1.0f;
    engine::Vector3 rotationAngle{0.0f, 0.0f, 0.0f};

    void Update() override {
        transform().Rotate(rotationAngle * (speed * engine::Time::deltaTime()), engine::Space::Self);
    }
};
