#pragma once
// The point on a player that police cars chase. Until the police land it holds only that point.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CopCarTarget : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
};
