#pragma once
// Walks a waypoint pedestrian toward its destination: turns toward it at `rotationSpeed`, walks along its own
// forward axis, and counts it reached 2.5 units short (horizontally). Its death lights one more wanted star on
// the star road and removes the body 5 s later.
//
// Choice: a crossing holds a pedestrian through `StopMovingForLengthOfTime` (see PedestrianStopGoTrigger).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class PedestrianController : public engine::MonoBehaviour {
public:
    static constexpr float kRemoveAfter = 4.0f;
    static constexpr float kRemoveDelay = 1.0f;
    static constexpr float kSpeedBoost = 2.5f;

    float minSpeed = 0.8f, maxSpeed = 1.2f;
    float stopDistance = 2.5f;
    float rotationSpeed = 120.0f;
    engine::Vector3 destination;
    float movementSpeed = 1.0f;
    engine::Ref<engine::Animator> pedAnim;
    std::string walkingBool = "IsWalking";
    bool reachedDestination = false;
    bool stopWalking = false;
    bool dead = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetDestination(const engine::Vector3& target) {
        destination = target;
        reachedDestination = false;
    }
    void OnDeath();
    void StopMovingForLengthOfTime(float remainingTime);
    void SetSpeed();

private:
    engine::Coroutine StopFor(float remainingTime);
    engine::Coroutine Boost();
    void Walk(bool on);
};
