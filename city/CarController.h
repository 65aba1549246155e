#pragma once
#include <string>
// The car body of every traffic car: a four-wheel wheel-collider car (front-wheel steering, torque and
// traction control, steering assistance, a speed cap, five gears, downforce, a rear handbrake) that switches
// between a heavy frozen traffic body and a drivable physics car, with brake and reverse lights.
// Choices where the car was left open:
// - Wheel effects (skid sounds, smoke) are not drawn; slips still drive the traction control.
// - Revs follow the gear factor eased by 5 per second; the rev curve is (1 - (1 - x)^2).
// - The handbrake torque is the largest float once started, so a pulled handbrake locks the rear wheels.
// The static `Instance` is the body enabled last.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"

enum class CarDriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };
enum class SpeedType { MPH, KPH };

class CarController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<CarController> Instance;
    static constexpr float kMilesPerHour = 2.23693629f;
    static constexpr float kKilometresPerHour = 3.6f;
    static constexpr int kNoOfGears = 5;

    // --- the car's settings ---
    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    std::vector<engine::Ref<engine::WheelCollider>> m_WheelColliders;  // front left, front right, rear left, rear right
    std::vector<engine::Ref<engine::GameObject>> m_WheelMeshes;
    engine::Vector3 m_CentreOfMassOffset{0.0f, 0.0f, 0.0f};
    float m_MaximumSteerAngle = 25.0f;
    float m_SteerHelper = 0.644f;  // 0 no assistance, 1 the velocity turns with the heading
    float m_TractionControl = 1.0f;
    float m_FullTorqueOverAllWheels = 2500.0f;
    float m_ReverseTorque = 500.0f;
    float m_MaxHandbrakeTorque = 0.0f;
    float m_Downforce = 100.0f;
    SpeedType m_SpeedType = SpeedType::MPH;
    float m_Topspeed = 200.0f;
    float m_RevRangeBoundary = 1.0f;
    float m_SlipLimit = 0.3f;
    float m_BrakeTorque = 20000.0f;

    // --- the game's fields ---
    engine::Ref<engine::AudioSource> doorOpen, doorClose;
    std::vector<engine::Ref<engine::Light>> brakeLights, reverseLights;
    bool enableComponentsOnceDisabled = true;
    bool copVehicle = false;
    bool driveOnlyVehicle = false;
    int enabledCount = 0;
    engine::Ref<engine::Behaviour> despawnScript;
    std::vector<engine::Ref<engine::Behaviour>> carComponentsToDisableDuringDrive;
    std::vector<engine::Ref<engine::Behaviour>> componentsToEnable;
    std::vector<engine::Ref<engine::Component>> wheelCollidersToDisableDuringDrive;
    engine::Ref<engine::NavMeshObstacle> m_NavMeshObstacle;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

    // true: the drivable physics car; false: the frozen traffic body. Only the player's hand-off calls it, so
    // while driven the car carries the "Player" tag (the side-quest starts and the minimap look for a "Player"
    // car) and gets its own tag back when he leaves it.
    void DisableTraffic(bool disable);
    void DisableTrafficComponents(bool disable, bool enableTrafficComponents = false);
    void EnableTrafficComponentsOnly();
    void SetWheelMeshes(const std::vector<engine::Component*>& components);
    // One drive step; steering and accel in -1..1 (accel below 0 is the footbrake), handbrake 0..1.
    void Move(float steering, float accel, float footbrake, float handbrake);

    float CurrentSpeed() const;
    float MaxSpeed() const { return m_Topspeed; }
    int GearNum() const { return m_GearNum; }
    float Revs() const { return m_Revs; }
    float AccelInput() const { return m_AccelInput; }
    float BrakeInput() const { return m_BrakeInput; }
    float CurrentTorque() const { return m_CurrentTorque; }
    engine::Rigidbody* body() const { return m_Rigidbody.get(); }

private:
    std::string tagBeforeDrive_;  // the car's own tag while the player drives it
    void ApplyDrive(float accel, float footbrake);
    void SteerHelper();
    void CapSpeed();
    void GearChanging();
    void CalculateRevs();
    void TractionControl();
    void AdjustTorque(float forwardSlip);
    void UpdateLights();
    engine::WheelCollider* Wheel(int i) const;

    engine::Ref<engine::Rigidbody> m_Rigidbody;
    std::vector<engine::Quaternion> m_WheelMeshLocalRotations;
    float m_OldRotation = 0.0f;
    float m_CurrentTorque = 0.0f;
    float m_GearFactor = 0.0f;
    float m_Revs = 0.0f;
    float m_AccelInput = 0.0f;
    float m_BrakeInput = 0.0f;
    float m_SteerAngle = 0.0f;
    int m_GearNum = 0;
};
