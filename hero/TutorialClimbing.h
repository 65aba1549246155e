#pragma once
// The tutorial kit character's climbing: Climbing without gliding, sprint, camera locks or buttons. Climbing
// starts when the tutorial rope's flight arrives; the body climbs with the stick, faces the wall from its
// contacts and climbs over the top edge.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ClimbingSensors.h"

class TutorialClimbing : public engine::MonoBehaviour {
public:
    bool startClimbing = false;
    engine::Ref<engine::Rigidbody> rb;
    float climbSpeed = 2.0f;
    float climbDotParameter = 0.5f;
    engine::Vector3 WallNormal;
    bool reverseTurn = false;
    bool tweening = false;
    engine::Ref<ClimbingSensors> climbingSensors;
    engine::Ref<engine::Animator> MainAnimator;
    float ClimbingForwardSpeed = 3.0f;

    bool hasWall() const { return _hasWall; }
    void JumpExitClimbing();
    bool IsClimbAngle(const engine::Vector3& normal) const;
    void FaceWall(const std::vector<engine::ContactPoint>& contacts);

    void Start() override;
    void Update() override;
    void OnCollisionStay(engine::Collision& collision) override { FaceWall(collision.contacts()); }
    void OnAnimatorMove() override;

private:
    void ClimbEnd();
    bool _hasWall = false;
};
