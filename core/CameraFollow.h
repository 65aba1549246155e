#pragma once
// Smooth chase camera: after the frame's updates it eases its yaw and height toward the target's, sits
// `distance` behind it along that yaw and looks at it. With `findPlayer` and no target it takes the object
// tagged "Player" when it starts. Without a target nothing moves.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CameraFollow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> targetmp;
    bool findPlayer = false;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;

    void Start() override;
    void LateUpdate() override;
};
