#pragma once
// The rope and the wall. A rope press shoots along the camera's view: a building pulls the hero up to it
// (FlyStarting, then Flying) until his chest probe meets a surface; a wall (|normal . up| < climbDotParameter)
// makes him stick and climb, anything flatter cancels the flight. A car, an enemy, a pedestrian or a dragable
// object is held for dragDelay and then yanked past him (DragStarting). On the wall the climbing animation's
// root motion carries him; he climbs over the top, drops when the wall is lost, and jumps or reshoots off it.
// climbingDelay (1 s after each press) holds him on the rope's end and suppresses wall loss and climbing motion.
//
// Choices:
// - The rope ray skips the hero's own colliders, so a camera behind him never ropes him.
// - wallOffset moves the hero out of the wall along its normal where he is placed on it (0 places him on
//   the surface itself).
// - A target destroyed during a drag ends the drag at once: the rope retracts and the weapon shows again,
//   nothing is killed, yanked or paid.
// - A drag pays "20+" and 20 points only when the city's scene manager exists; an "Enemy" without a
//   HumanoidAi is only yanked.
// - Death during a rope action also switches gravity on, hides the rope and ends the flight.
// - Without a tween driver in the scene the climb-over and the turns land at once.
// - Without a camera object a rope press ends at once (gravity on), as a shot that hit nothing.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class ClimbingSensors;
class Rope;

enum class RopeShootState { FlyStarting = 0, DragStarting = 1, Flying = 2, Default = 3 };

const char* ToString(RopeShootState state);

// What the rope hit, kept across steps: the collider and body as handles, so a destroyed target shows.
struct RopeTarget {
    engine::Vector3 point;
    engine::Vector3 normal;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Rigidbody> rigidbody;
    bool hit = false;
};

class RopeClimbingAbility : public CharacterAbility {
public:
    float ropeCheckDistance = 250.0f;
    float dropOffset = -2.0f;
    float waitBeforeDropping = 0.25f;
    engine::Ref<Rope> actualRope;
    bool ropeIsActive = false;
    bool ropeFlying = false;
    RopeTarget target;
    engine::Vector3 movingTargetOffset{0.0f, 0.5f, 0.0f};
    float ropeExpandTime = 0.5f;
    float ropeStaraighteningTime = 0.5f;
    float startTime = 0.0f;
    float forceToPull = 20.0f;
    float dragDelay = 1.2f;
    float flyStartDelay = 0.4f;
    int ropeLayerMask = engine::Physics::DefaultRaycastLayers;
    RopeShootState ropeState = RopeShootState::Default;
    float ropeStartForce = 300.0f;
    float ropeFlyTime = 0.0f;
    float ropeForce = 500.0f;
    float resetTime = 0.0f;
    float climbDotParameter = 0.5f;
    engine::Vector3 velocity;
    bool isFlying = false;
    bool isClimbing = false;
    float ropeResetTime = 0.8f;
    float extraDelayForReshoot = 0.8f;
    float shootDelay = 0.0f;
    bool hasWall = false;
    bool climbToTop = false;
    engine::Ref<ClimbingSensors> climbingSensor;
    bool isTweening = false;
    float climbingDelay = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> buttonToDisableOnClimbing;
    bool ropeInput = false;
    bool jumpInput = false;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    bool sprintInput = false;
    bool dropOffsetApplied = false;
    float timeBeforeCancelingRope = 3.0f;
    float elapsedCancelingTime = 0.0f;
    float wallOffset = 0.0f;

    static constexpr float kProbeRadius = 0.6f;
    static constexpr float kProbeHeight = 1.5f;
    static constexpr float kClimbProbeDistance = 5.0f;
    static constexpr float kFlightProbeDistance = 6.0f;
    static constexpr float kRootMotionScale = 3.5f;
    static constexpr float kSprintClimbBoost = 0.5f;
    static constexpr float kCrossFade = 0.02f;
    static constexpr float kTurnTime = 0.3f;
    static constexpr float kClimbOverTime = 0.2f;
    static constexpr float kYankSide = 3.0f;
    static constexpr int kDragPoints = 20;

    static inline engine::Event<RopeShootState> getRopeStateEvent;
    static inline engine::Event<bool> sprintDuringClimbingEvent;

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnCollisonEnterSteps(engine::Collision& collision) override;
    void OnDead() override;

    void RopeButtonClick();
    void HandleRopeStages();
    void RopeFlyFinish();
    void CancelRopeFly();
    void Push(engine::Rigidbody* body);
    void ShowHideWeapon(bool val);

private:
    void ClimbStep();
    void ClimbOver();
    void DropFromLostWall();
    void PushOff(float force);
    void TurnAround();
    void Shoot();
    void FlyStart();
    void Flying();
    void Drag();
    void EndDrag();
    void BeginFly();
    void BeginDrag();
    void FaceHorizontally(const engine::Vector3& point);
    void FaceWall(const engine::Vector3& normal);
    void SetGravity(bool on);
    void CrossFade(const char* state);
    void Trigger(const char* trigger);
    void DropOffsetRoutine();
    bool CastRope(engine::RaycastHit& hit) const;
    engine::Transform& Hero() const;
    engine::Rigidbody& Body() const;
};

}  // namespace QRV
