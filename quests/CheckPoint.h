#pragma once
// One checkpoint trigger of a route: the player's car or the quest helicopter entering it moves the route on.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Checkpoints;

class CheckPoint : public engine::MonoBehaviour {
public:
    engine::Ref<Checkpoints> Parent;

    void OnTriggerEnter(engine::Collider& other) override;
};
