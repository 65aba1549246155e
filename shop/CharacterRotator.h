#pragma once
// Turns the preview hero under the player's drag; a stopped drag fades out over `decelerationSpeed` seconds.
// Runs on real time, since the shop pauses the city.
#include "engine/core/MonoBehaviour.h"

class CharacterRotator : public engine::MonoBehaviour {
public:
    bool canRotate = true;
    float speed = 50.0f;
    float yEulerOnEnable = 135.0f;
    float decelerationSpeed = 10.0f;
    float mouseAxisValue = 0.0f;
    float finalRotationValue = 0.0f;

    void OnEnable() override;
    void Update() override;
    void RotateSetting(bool rotate) { canRotate = rotate; }
};
