#pragma once
// The hero's parts that the car hand-off switches: the behaviours to turn off while seated, his collider and
// his rigid body.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

struct CharacterComponents {
    std::vector<engine::Ref<engine::Behaviour>> characterScriptsToUpdate;
    engine::Ref<engine::Collider> characterCollider;
    engine::Ref<engine::Rigidbody> characterRigidbody;
};
