#pragma once
// Destroys every listed object each time it is enabled.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class DestroyObjectsOnStart : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> listOfObjectTODestroy;

    void OnEnable() override;
};
