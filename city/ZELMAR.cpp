/*
 * Drives an AI car, police or civilian, through shared fields such as `angle`, `torque`, `Brake`,
 * `Parking` and `Slow`. FixedUpdate measures the police target, aims at it, sets engine sound and
 * gear, and switches police cars between patrol and chase. Update limits the speed, looks ahead
 * with rays and passes the result to DriveWheel for each wheel, after which side rays may override
 * the steering. Navigation sets the same fields from a WayRoad. Start comes first, since it fixes
 * the drive type and the torque to return to.
 */
#include "city/ZELMAR.h"

#include <algorithm>

#include "city/WantedLevelManager.h"
#include "city/WayRoad.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/storage/Resources.h"

using namespace engine;

void ZELMAR::PoliceAddons::StopChaseSound() {
    if (!PoliceLights) return;
    if (auto* source = PoliceLights->GetComponent<AudioSource>()) source->Stop();
}

// The sideways offset in the car's own space is used directly as the steering angle. With a
// `maxAngle` of 30, an aim 5 units to the right gives 5 and one 50 to the left gives -30. The aim
// is moved to the car's height so that a height difference does not steer a tilted car.
float ZELMAR::SteerToward(const Transform& car, const Vector3& aim, float maxAngle) {
    const Vector3 local = car.InverseTransformPoint(Vector3(aim.x, car.position().y, aim.z));
    return Mathf::Clamp(local.x, -maxAngle, maxAngle);
}

// Later tests overwrite earlier ones, so far beats near on one side and left beats right. With
// `smooth` 2, right near alone gives -14, and left far on top of it gives 24. No hit returns
// nothing, which leaves the steering as it is.
std::optional<float> ZELMAR::SideRaySteer(bool rightNear, bool rightFar, bool leftNear, bool leftFar, float smooth) {
    std::optional<float> steer;
    if (rightNear) steer = smooth * -7.0f;
    if (rightFar) steer = smooth * -12.0f;
    if (leftNear) steer = smooth * 7.0f;
    if (leftFar) steer = smooth * 12.0f;
    return steer;
}

float ZELMAR::GearRatio() const {
    if (gears.empty()) return 1.0f;
    // The gear is clamped to the list, so an index outside it still yields a ratio.
    return gears[static_cast<std::size_t>(std::clamp(currentGear, 0, static_cast<int>(gears.size()) - 1))];
}

void ZELMAR::ShowLights(bool show) {
    if (policeAddons.PoliceLights) policeAddons.PoliceLights->SetActive(show);
}

void ZELMAR::Start() {
    rb = GetComponent<Rigidbody>();
    if (EngineAudio) {
        if (!audioS) audioS = gameObject().AddComponent<AudioSource>();
        audioS->clip = EngineAudio;
        audioS->loop = true;
        // The loop starts silent; FixedUpdate sets volume and pitch from the motor's revolutions.
        audioS->volume = 0.0f;
        audioS->spatialBlend = 1.0f;
        audioS->Play();
    }
    if (!Waypoints && FindWaypoint) Waypoints = FindObjectOfType<WayRoad>();
    PutWheelModels();
    if (onWheelsInitializedEvent.HasSubscribers()) onWheelsInitializedEvent.Raise(m_Wheels);
    // The car type overrides the drive type set on the component, except for Custom. Sport cars
    // and trucks keep their own ray mode.
    switch (CarType) {
        case CType::Police:
            driveType = WDriveType::FrontWheelDrive;
            rayMod = Rays::No;
            ShowLights(false);
            break;
        case CType::NormalCar:
            driveType = WDriveType::FrontWheelDrive;
            rayMod = Rays::No;
            break;
        case CType::SportCar: driveType = WDriveType::RearWheelDrive; break;
        case CType::Truck: driveType = WDriveType::AllWheelDrive; break;
        case CType::Custom: break;
    }
    // `torque` is overwritten while parking or backing, and DriveWheel restores it from this copy.
    tmptorque = torque;
    if (RotateNextWaypoint && NextTargetWay) transform().LookAt(NextTargetWay->position());
    initialized = true;
}

void ZELMAR::PutWheelModels() {
    if (!wheelShape) {
        if (std::optional<Prefab> tyre = Resources::LoadPrefab(kTyreResource); tyre && *tyre) {
            wheelShape = *tyre;
        } else if (!tyreMissingLogged_) {
            tyreMissingLogged_ = true;
            Debug::LogWarning(std::string("[city] no \"") + kTyreResource + "\" wheel model: the AI cars' wheels stay bare");
        }
    }
    if (!wheelShape) return;
    // A wheel that already has a child keeps it as its model, so a repeated call adds no second
    // one.
    for (const auto& wheel : m_Wheels)
        if (wheel && wheel->transform().childCount() == 0)
            Instantiate(*wheelShape, wheel->transform().position(), wheel->transform().rotation(), &wheel->transform());
}

void ZELMAR::FixedUpdate() {
    PoliceAddons& police = policeAddons;
    if (police.Target) {
        const Vector3 target = police.Target->transform().position();
        police.EnemyRange = Vector3::Distance(transform().position(), target);
        const WantedLevelManager* wanted = WantedLevelManager::instance.get();
        // The offset spreads the cars out around the target: with 2 spawned cops they aim 7 units
        // off on both x and z, with none straight at it.
        const float offset = wanted ? wanted->GetSpawnOffset() : 0.0f;
        angle = SteerToward(transform(), target + Vector3(offset, 0.0f, offset), maxAngle);
    }
    accel = Speed * GearRatio();
    if (audioS) {
        audioS->volume = EngineVolume(MotorRPM);
        audioS->pitch = EnginePitch(MotorRPM);
    }
    if (automaticGear) {
        if (MotorRPM > shiftUpRPM + power.Evaluate(torque) && accel > 0.0f && Speed > 10.0f && !Brake && !Slow)
            ShiftUp();
        else if (MotorRPM < shiftDownRPM && currentGear > 1)
            ShiftDown();
    }
    if (CarType == CType::Police) PoliceModeSwitch();
}

// With a `ChaseRange` of 50, a target at 60 means patrol and one at 40 means chase, while exactly
// 50 changes nothing. A parked car ignores the patrol branch, but a target coming into range
// releases it from parking.
void ZELMAR::PoliceModeSwitch() {
    PoliceAddons& police = policeAddons;
    const float range = static_cast<float>(police.ChaseRange);
    if (police.EnemyRange > range && !Parking) {
        police.Chase = false;
        brakeTorque = 5000.0f;
        // Both are set because DriveWheel copies `tmptorque` back over `torque`.
        torque = tmptorque = 350.0f;
        maxSpeed = customMaxSpeed;
        rayMod = Rays::No;
        ShowLights(false);
    } else if (police.EnemyRange < range) {
        police.Chase = true;
        brakeTorque = 10000.0f;
        rayMod = Rays::Yes;
        torque = tmptorque = 1000.0f;
        maxSpeed = customMaxSpeed;
        Parking = false;
        ShowLights(true);
    }
}

void ZELMAR::ShiftUp() {
    const float now = Time::time();
    // `shiftDelay` holds the time from which the next shift is allowed: 1 second after a shift up,
    // 0.1 after a shift down.
    if (now < shiftDelay || currentGear >= static_cast<int>(gears.size()) - 1) return;
    // A manual box goes from gear 0 into neutral first and then into gear 1, so leaving gear 0
    // takes two shifts.
    if (automaticGear || currentGear > 0) {
        ++currentGear;
    } else if (!NeutralGear) {
        NeutralGear = true;
    } else {
        NeutralGear = false;
        currentGear = 1;
    }
    shiftDelay = now + 1.0f;
    shiftTime = 1.5f;
}

void ZELMAR::ShiftDown() {
    const float now = Time::time();
    if (now < shiftDelay || (currentGear == 0 && !NeutralGear)) return;
    if (automaticGear) {
        if (currentGear > 0) --currentGear;
    } else if (currentGear == 0) {
        // The manual way down mirrors the way up: gear 1 goes to neutral, and neutral to gear 0.
        NeutralGear = false;
    } else if (currentGear > 1) {
        --currentGear;
    } else if (!NeutralGear) {
        currentGear = 0;
        NeutralGear = true;
    }
    shiftTime = 2.0f;
    shiftDelay = now + 0.1f;
}

bool ZELMAR::CastRay(const Vector3& direction, float length, int mask) const {
    // A zero direction cannot be normalised and counts as no hit; `DynamicRay` gives one when
    // Speed is 0.
    if (length <= 0.0f || direction.sqrMagnitude() <= 0.0f) return false;
    return Physics::Raycast(transform().position() + Vector3(0.0f, kRayHeight, 0.0f), direction.normalized(), length,
                            mask, QueryTriggerInteraction::Ignore);
}

void ZELMAR::SetSteer(float steer) {
    // The wheel list has to begin with the steered wheels: the first four on an eight-wheeler,
    // otherwise the first two.
    const std::size_t steered = driveType == WDriveType::Wheeled8x8 ? 4 : 2;
    for (std::size_t i = 0; i < steered && i < m_Wheels.size(); ++i)
        if (m_Wheels[i]) m_Wheels[i]->steerAngle = steer;
}

void ZELMAR::SetDriveTorque() {
    // Wheels 0 and 1 are driven in front-wheel drive, 2 and 3 in rear-wheel drive, and 0 to 3 in
    // the other modes.
    std::size_t first = 0, last = 4;
    if (driveType == WDriveType::FrontWheelDrive) last = 2;
    else if (driveType == WDriveType::RearWheelDrive) first = 2;
    for (std::size_t i = first; i < last && i < m_Wheels.size(); ++i)
        if (m_Wheels[i]) m_Wheels[i]->motorTorque = torque;
}

void ZELMAR::Update() {
    if (!rb) rb = GetComponent<Rigidbody>();
    if (!rb) return;
    Vector3 velocity = rb->velocity();
    // Speed still holds the previous update's value here and for the force below; it is renewed
    // after the limit is applied.
    rb->SetDrag(Speed / 200.0f);
    if (velocity.magnitude() > maxSpeed) {
        velocity = velocity.normalized() * maxSpeed;
        rb->SetVelocity(velocity);
    }
    rb->AddForce(-transform().forward() * (20.0f * Speed));
    // `maxSpeed` limits the velocity before the conversion from metres per second to km/h. With a
    // limit of 20, a velocity of 30 is cut to 20 and Speed becomes 72.
    Speed = velocity.magnitude() * 3.6f;

    const Vector3 forward = transform().forward();
    const float rayLength = ForwardRayLength();
    const Vector3 rayDirection = DynamicRay ? forward * (Speed * 0.5f) : forward * rayLength;
    MotorRPM = Rpm * GearRatio();

    const bool hit = CastRay(rayDirection, rayLength, HitLayer);
    // The second ray tells fixed scenery from other obstacles; DriveWheel backs away only from
    // scenery.
    const bool sceneryHit = hit && CastRay(rayDirection, rayLength, staticSceneryLayers);
    // Counts updates with something ahead, not seconds, and a clear view does not reset it.
    if (hit) ++stack;
    for (std::size_t i = 0; i < m_Wheels.size(); ++i)
        if (m_Wheels[i]) DriveWheel(*m_Wheels[i], i, hit, sceneryHit);
    if (Restart && stack > StackTime) {
        transform().Rotate(Vector3(0.0f, 1.0f, 0.0f), AngleStack * Time::deltaTime(), Space::World);
        stack = 0;
    }
    if (rayMod == Rays::Yes) {
        const Vector3 up = transform().up();
        auto ray = [&](float degrees) {
            return CastRay(Quaternion::AngleAxis(degrees, up) * (forward * RaySize), RaySize, HitLayer);
        };
        RayRN = ray(RayAngle * 0.5f);
        RayRF = ray(RayAngle);
        RayLN = ray(-RayAngle * 0.5f);
        RayLF = ray(-RayAngle);
        // This must follow the wheel loop, where DriveWheel writes `angle` to the steered wheels
        // and would undo the avoidance.
        if (std::optional<float> steer = SideRaySteer(RayRN, RayRF, RayLN, RayLF, SmoothSteerAngle)) SetSteer(*steer);
    }
}

// Runs once per wheel but also changes state shared by the whole car, so a wheel sees what the one
// before it left in `torque`, `Brake` and `stack`.
void ZELMAR::DriveWheel(WheelCollider& wheel, std::size_t index, bool rayHit, bool sceneryHit) {
    // Wheels ahead of the car's origin trigger the steering; the revolutions are always read from
    // wheel 0.
    if (transform().InverseTransformPoint(wheel.transform().position()).z > 0.0f) {
        SetSteer(angle);
        if (!m_Wheels.empty() && m_Wheels[0]) Rpm = m_Wheels[0]->rpm() * 3.14f;
    }
    if (wheelShape && wheel.transform().childCount() > 0) {
        Vector3 position;
        Quaternion rotation;
        wheel.GetWorldPose(position, rotation);
        wheel.transform().GetChild(0)->SetPositionAndRotation(
            position, rotation * Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }
    // Applies the torque left by the previous wheel or update, since this call's value is only
    // chosen further down.
    if (!Parking && !Brake) SetDriveTorque();
    if (Slow) {
        for (std::size_t i = 0; i < 2 && i < m_Wheels.size(); ++i)
            if (m_Wheels[i]) m_Wheels[i]->brakeTorque = kSlowBrake;
    } else {
        wheel.brakeTorque = 0.0f;
    }
    // Taken before `Brake` changes below, so a new obstacle lights the lamps from the next call
    // on.
    const bool lights = Parking || Brake;
    if (Parking) {
        torque = 0.0f;
        wheel.brakeTorque = brakeTorque;
        wheel.steerAngle = 0.0f;
        Brake = true;
    } else {
        torque = tmptorque;
        wheel.brakeTorque = Slow && index < 2 ? kSlowBrake : 0.0f;
        // Full braking replaces the slow-down brake when both are asked for.
        if (Brake) wheel.brakeTorque = brakeTorque;
    }
    if (BrakeLights) BrakeLights->SetActive(lights);
    if (rayHit) {
        wheel.brakeTorque = brakeTorque;
        Brake = RayC = true;
        // With `StackTime` 100 and `Restart` off, the car brakes for the first 99 counted updates,
        // backs away from scenery from 100 on, and starts over at 600. Anything that is not
        // scenery only makes it brake and wait.
        if (sceneryHit && stack >= StackTime) {
            torque = kBackingTorque;
            wheel.brakeTorque = 0.0f;
            Brake = false;
            if (stack >= StackTime + 500) {
                stack = 0;
                torque = tmptorque;
            }
        }
    } else {
        Brake = RayC = false;
    }
    (void)index;
}

void ZELMAR::Navigation() {
    WayRoad* road = Waypoints.get();
    if (!road || road->waypoints.empty()) {
        // Without a road to follow the car parks rather than keep its last steering.
        Parking = true;
        return;
    }
    const int count = static_cast<int>(road->waypoints.size());
    if (currentWaypoint >= count) {
        if (ParkingOnEnd) {
            Parking = true;
            return;
        }
        currentWaypoint = 0;
        // Unequal counters keep the nearest-point search below from running, so the new lap starts
        // at point 0.
        currentWaypoint2 = 1;
    }
    if (policeAddons.Chase && policeAddons.Target) {
        // A chase steers straight at the target and leaves the waypoint counters alone, so the
        // route can resume from them.
        angle = SteerToward(transform(), policeAddons.Target->transform().position(), maxAngle);
        policeAddons.Enemys2.clear();
        for (const auto& way : road->waypoints) policeAddons.Enemys2.push_back(way);
        if (!road->waypoints.empty()) closestWay = policeAddons.Target2 = road->waypoints.back();
        return;
    }
    // Equal counters, as at 0 and 0, ask for the nearest point. Points lower than the car are
    // passed over, and if none qualifies the current one stays.
    if (currentWaypoint == currentWaypoint2) {
        float best = Mathf::Infinity;
        for (int i = 0; i < count; ++i) {
            Transform* way = road->waypoints[static_cast<std::size_t>(i)].get();
            if (!way || way->position().y < transform().position().y) continue;
            const float d = Vector3::Distance(transform().position(), way->position());
            if (d < best) {
                best = d;
                currentWaypoint = i;
                closestWay = way;
            }
        }
    }
    Transform* way = road->waypoints[static_cast<std::size_t>(currentWaypoint)].get();
    if (!way) return;
    angle = SteerToward(transform(), way->position(), maxAngle);
    distance = Vector3::Distance(transform().position(), way->position());
    // At Speed 40 the car slows once the point is nearer than 40 units; at 15 or less it does not
    // slow.
    Slow = Speed > 15.0f && distance < Speed;
    // With `NextWay` 8, Speed 4 switches at 3 units and Speed 20 at 8, since the computed 11 is
    // capped.
    const float switchAt = DynamicNextWay ? std::min(Speed * 0.5f + 1.0f, NextWay) : NextWay;
    if (distance < switchAt) {
        currentWaypoint += 1;
        currentWaypoint2 += 2;
    }
}

void ZELMAR::FindClosestEnemy() {
    policeAddons.Enemys.clear();
    float best = Mathf::Infinity;
    for (GameObject* enemy : GameObject::FindGameObjectsWithTag(policeAddons.EnemyTag)) {
        policeAddons.Enemys.emplace_back(enemy);
        const float d = Vector3::Distance(transform().position(), enemy->transform().position());
        if (d < best) {
            best = d;
            policeAddons.Target = enemy;
        }
    }
    // `distance` is shared with Navigation, which overwrites it with the distance to the waypoint.
    if (policeAddons.Target) policeAddons.EnemyRange = distance = best;
}
