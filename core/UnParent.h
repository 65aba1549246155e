#pragma once
// Detaches its object from its parent when it starts, keeping its world pose.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class UnParent : public engine::MonoBehaviour {
public:
    void Start() override;
};
