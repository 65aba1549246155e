#pragma once
// The point on a switchable player (hero, bike, car, flying car) that police cars chase; the active-player
// manager reads it into `activeCopCarTarget` when it switches players.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CopCarTarget : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
};
