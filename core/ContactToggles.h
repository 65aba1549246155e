#pragma once
// Small components that react to contacts and animation events. Grouped here because each is a few lines.
#include <functional>

#include "engine/core/MonoBehaviour.h"

// Any collider entering its trigger logs "Activate" and runs CheckpointActivated when set.
class Checkpoint : public engine::MonoBehaviour {
public:
    std::function<void()> CheckpointActivated;

    void OnTriggerEnter(engine::Collider& other) override;
};

// Hides its own object when a collider tagged "Player" enters its trigger.
class offparticles : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

// An object tagged "Player" that touches it (contact or trigger entry) gets its box collider made solid.
class On_Collider : public engine::MonoBehaviour {
public:
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Animation event "EnableCollider": enables the first box collider on its object or its parents.
class AnimationEventReciever : public engine::MonoBehaviour {
public:
    void Awake() override;
    void EnableCollider();
};

// Scene bindings mark movement on and off; nothing reads the flag yet.
class KilometersHandler : public engine::MonoBehaviour {
public:
    bool ISinMovement = false;

    void onEnter() { ISinMovement = true; }
    void onExit() { ISinMovement = false; }
};
