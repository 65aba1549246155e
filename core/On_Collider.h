#pragma once
// An object tagged "Player" that touches it (contact or trigger entry) gets its box collider made solid.
#include <functional>

#include "engine/core/MonoBehaviour.h"

class On_Collider : public engine::MonoBehaviour {
public:
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
