/*
 * Pairs an object reference with a wake step that switches it on.
 */
#pragma once
// Activates objectToEnable when it wakes.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class EnableGivenObjectOnAwake : public engine::MonoBehaviour {
public:
    // May stay unset, in which case waking changes nothing.
    engine::Ref<engine::GameObject> objectToEnable;

    void Awake() override;
};
