#pragma once
// The enemy arrow of the level missions: it turns to the first of the current mission's first four enemies
// that is still in the scene, and keeps its direction when none is.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ArrowScript : public engine::MonoBehaviour {
public:
    static constexpr int kLookedAt = 4;

    engine::Ref<engine::GameObject> target;

    void Update() override;
};
