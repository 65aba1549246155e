#pragma once
// Creates a fresh copy of `environment`, unparented at the pose its builder gives, each time it is enabled.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class InstantiateEnvironment : public engine::MonoBehaviour {
public:
    engine::Prefab environment;

    void OnEnable() override;
};
