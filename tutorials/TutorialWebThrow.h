#pragma once
// Fire-ball lesson: the fire button aims through the centre of the view (a hit, or 200 m out), turns the
// thrower to face that way and plays "FireBall", whose `ThrowFireBallTutorial` throws one ball from each hand;
// the right hand's ball ends the step 4 s of real time later.
// Choice: a template without a rigid body is logged and not thrown (the scene's has one).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

class TutorialWebThrow : public engine::MonoBehaviour {
public:
    static constexpr float kLeftForce = 2000.0f;
    static constexpr float kRightForce = 1000.0f;

    engine::Prefab fireBall;
    engine::Ref<engine::Transform> webPoint;
    engine::Ref<engine::Camera> camera;
    float maxDistance = 200.0f;
    float aimX = 0.0f, aimY = 0.0f, aimZ = 0.0f;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> webButton;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void ThrowWEb();
    void ThrowRopeHere(bool right);

    engine::Vector3 aimPoint() const { return {aimX, aimY, aimZ}; }
    int ballsThrown() const { return ballsThrown_; }

private:
    void Throw(const engine::Vector3& position, const engine::Quaternion& rotation, float force);
    void StopParticles();
    int ballsThrown_ = 0;
};
