#pragma once
// The AI car controller: steers the front wheels toward an aim point, drives and brakes its wheel colliders,
// shifts an automatic box, follows the engine speed with its sound, brakes for what its forward ray sees and
// backs away from a long block. As a police car it cruises until its target is within `ChaseRange`, then chases
// with lights, siren and four side rays. A road of `WayRoad` waypoints can be followed through `Navigation`.
//
// Choices recorded here:
// - `EnemyRange` starts unknown (infinite) until a physics step measures it, so a new police car neither
//   chases nor parks on its first frames.
// - The forward ray is cast once per frame (not once per wheel), and `stack` counts frames with a hit; its
//   result is applied to every wheel in turn. Rays start `kRayHeight` above the car's origin (which is on the
//   ground) and skip triggers, so spawn points, door triggers and the road surface are not obstacles.
// - The backing-away test casts the forward ray against `staticSceneryLayers` (the static scenery: buildings,
//   walls), so a car stuck on a wall backs off while one held behind a car or a person just waits.
// - Wheel models are posed once per wheel per frame; the engine's wheels have no substep setting to configure.
// - A missing "FamilyCarTyre" resource leaves the wheels bare, with one log line.
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

class WayRoad;

class ZELMAR : public engine::MonoBehaviour {
public:
    enum class CType { NormalCar = 0, SportCar = 1, Truck = 2, Police = 3, Custom = 4 };
    enum class WDriveType { RearWheelDrive = 0, FrontWheelDrive = 1, Wheeled8x8 = 2, AllWheelDrive = 3 };
    enum class Rays { No = 0, Yes = 1 };

    struct PoliceAddons {
        int ChaseRange = 25;
        engine::Ref<engine::GameObject> PoliceLights;
        std::string EnemyTag = "Enemy";
        engine::Ref<engine::GameObject> Target;
        engine::Ref<engine::Transform> Target2;
        float EnemyRange = std::numeric_limits<float>::infinity();
        std::vector<engine::Ref<engine::GameObject>> Enemys;
        std::vector<engine::Ref<engine::Transform>> Enemys2;
        bool Chase = false;

        // Stops the siren on the lights object.
        void StopChaseSound();
    };

    using WheelArray = std::vector<engine::Ref<engine::WheelCollider>>;
    static inline engine::Event<const WheelArray&> onWheelsInitializedEvent;

    static constexpr const char* kTyreResource = "FamilyCarTyre";
    static constexpr float kRayHeight = 0.8f;
    static constexpr float kBackingTorque = -1500.0f;
    static constexpr float kSlowBrake = 250.0f;

    float customMaxSpeed = 20.0f;
    CType CarType = CType::NormalCar;
    WDriveType driveType = WDriveType::RearWheelDrive;
    Rays rayMod = Rays::No;
    int HitLayer = engine::Physics::DefaultRaycastLayers;
    int staticSceneryLayers = 1 << 0;
    bool DynamicRay = false;
    bool Restart = false;
    int StackTime = 1000;
    int stack = 0;
    float AngleStack = 0.0f;
    engine::AnimationCurve power{{{0.0f, 5000.0f}, {8000.0f, 0.0f}}};
    float torque = 350.0f;
    float tmptorque = 350.0f;
    float maxSpeed = 50.0f;
    float maxAngle = 45.0f;
    float brakeTorque = 7500.0f;
    float SmoothSteerAngle = 0.3f;
    float RaySize = 10.0f;
    float RayAngle = 35.0f;
    engine::Ref<engine::GameObject> BrakeLights;
    WheelArray m_Wheels;
    std::vector<engine::Ref<engine::GameObject>> m_WheelMeshes;
    std::optional<engine::Prefab> wheelShape;
    engine::Ref<engine::Rigidbody> rb;
    std::shared_ptr<const engine::AudioClip> EngineAudio;
    engine::Ref<engine::AudioSource> audioS;
    int currentGear = 0;
    std::vector<float> gears{10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f};
    bool NeutralGear = true;
    bool automaticGear = true;
    float shiftTime = 0.0f;
    float shiftDelay = 0.0f;
    float shiftDownRPM = 1500.0f;
    float shiftUpRPM = 2500.0f;
    float accel = 0.0f;
    float Speed = 0.0f;
    float angle = 0.0f;
    float Rpm = 0.0f;
    float MotorRPM = 0.0f;
    float criticalSpeed = 5.0f;
    int stepsBelow = 5;
    int stepsAbove = 1;
    bool Brake = false, Slow = false, Parking = false;
    bool FindWaypoint = false;
    bool RotateNextWaypoint = false;
    engine::Ref<WayRoad> Waypoints;
    int currentWaypoint = 0, currentWaypoint2 = 0;
    float distance = 0.0f;
    bool ParkingOnEnd = false;
    float NextWay = 3.0f;
    bool DynamicNextWay = false;
    float NextWayDynamic = 0.0f;
    engine::Ref<engine::Transform> closestWay, NextTargetWay;
    PoliceAddons policeAddons;
    bool RayC = false, RayLF = false, RayLN = false, RayRN = false, RayRF = false;
    bool initialized = false;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void ShiftUp();
    void ShiftDown();
    // Follows the road (not called by the steps; see the header of this class).
    void Navigation();
    void FindClosestEnemy();

    // --- the rules the steps apply, as plain functions ---
    // The steering angle toward `aim`: its lateral offset in the car's frame (units read as degrees), clamped.
    static float SteerToward(const engine::Transform& car, const engine::Vector3& aim, float maxAngle);
    static float EngineVolume(float motorRpm) { return engine::Mathf::Clamp(motorRpm / 2500.0f, 0.1f, 2.0f); }
    static float EnginePitch(float motorRpm) {
        return motorRpm == 0.0f ? 0.5f : engine::Mathf::Clamp(motorRpm / 2500.0f, 0.5f, 1.0f);
    }
    // Forward ray length at a speed in km/h (with `DynamicRay`, speed × 0.5).
    float ForwardRayLength() const { return DynamicRay ? Speed * 0.5f : RaySize * (0.5f + Speed * 0.01f); }
    // The steer the side rays leave (right near, right far, left near, left far hits; a later hit overrides an
    // earlier one), or none without a hit.
    static std::optional<float> SideRaySteer(bool rightNear, bool rightFar, bool leftNear, bool leftFar, float smooth);
    // The police mode for the current range (cruise or chase; exactly `ChaseRange` keeps the mode).
    void PoliceModeSwitch();

private:
    void PutWheelModels();
    void DriveWheel(engine::WheelCollider& wheel, std::size_t index, bool rayHit, bool sceneryHit);
    void SetDriveTorque();
    void SetSteer(float steer);
    void ShowLights(bool show);
    bool CastRay(const engine::Vector3& direction, float length, int mask) const;
    float GearRatio() const;
    static inline bool tyreMissingLogged_ = false;
};
