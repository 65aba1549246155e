#pragma once
// Rights an AI car that has rolled over: 3 s in total on its side (roll strictly between 60 and 300 degrees,
// body not kinematic) sets it upright on its heading, 3 units higher. Tilted time adds up across intervals.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class ResetAICarRotationIfTilted : public engine::MonoBehaviour {
public:
    static constexpr float kResetAfter = 3.0f;
    static constexpr float kLift = 3.0f;

    engine::Vector3 resettedRotation;
    float rotationOffset = 10.0f;
    engine::Ref<engine::Rigidbody> m_RigidBody;
    float resetTime = 0.0f;

    void Start() override;
    void Update() override;
};
