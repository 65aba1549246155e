#pragma once
// The flight model of a boardable aeroplane. Enabled when the hero boards, it flies the plane's rigid body from
// the touch joystick's axes, the throttle slider and the brake button: the stick sets roll and pitch rates that
// accumulate into a target rotation, and the velocity follows the nose at `Speed` + `MoveSpeed`.
// `OnFlightEnabledEvent` tells the boarding controller when to aim the flight camera.
// Choices: the frame updates and physics steps run only while the component is enabled (it is the boarding
// that enables it); `SpeedUp(float)` ignores a negative throttle.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

class FlightSystem : public engine::MonoBehaviour {
public:
    static inline engine::Event<bool> OnFlightEnabledEvent;

    // --- scene values ---
    engine::Vector3 Offset{1.0f, 0.7f, 14.0f};
    engine::Ref<engine::GameObject> wings;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    engine::Ref<engine::Transform> getInPlanePosition, sitPoint;
    std::string verticalAxisName = "Vertical";
    std::string horizontalAxisName = "Horizontal";

    float Speed = 50.0f, SpeedMax = 60.0f, MoveSpeed = 10.0f, settingSpeed = 0.0f;
    float RotationSpeed = 50.0f, SpeedPitch = 2.0f, SpeedRoll = 3.0f, SpeedYaw = 1.0f;
    engine::Vector2 LimitAxisControl{2.0f, 1.0f};
    bool SimpleControl = false, FixedX = false, FixedY = false, FixedZ = false;
    bool AutoPilot = false, FollowTarget = false;
    engine::Vector3 PositionTarget, positionTarget;
    float DampingTarget = 10.0f;

    // --- state ---
    engine::Quaternion mainRot = engine::Quaternion::identity;
    float roll = 0.0f, pitch = 0.0f, yaw = 0.0f;
    engine::Vector2 axis;
    float flyingSliderValue = 0.0f;
    bool brakesDown = false;
    float Mess = 30.0f;
    bool DirectVelocity = true;
    float DampingVelocity = 5.0f;
    engine::Ref<engine::AudioSource> m_Audio;
    engine::Ref<engine::Rigidbody> m_RB;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    void GetVelocityInput(float sliderValue) { flyingSliderValue = sliderValue; }
    void HandleBrakes(bool isBrakeDown) { brakesDown = isBrakeDown; }
    void SpeedUp(float delta);
    void SpeedUp();
    void AxisControl(float x, float y);
    void TurnControl(float turn);
    void OpenWings(bool open);

private:
    void ShowWings(bool open);

    engine::Subscription slider_, brakes_;
};
