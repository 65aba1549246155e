#pragma once
// Data on an obstacle the AI cars may meet; it has no behaviour of its own.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class AICarObstacleScript : public engine::MonoBehaviour {
public:
    float damage = 1.0f;
    engine::Ref<engine::Transform> hitEffect;
    bool removeOnHit = false;
    float randomRotation = 360.0f;
};
