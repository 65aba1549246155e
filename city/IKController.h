#pragma once
// Holds one limb of an animated figure on a target (a hand on a gun's grip) in the animator's inverse
// kinematics pass; with no target both weights of that goal drop to 0.
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class IKController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> target;
    engine::AvatarIKGoal ikGoal = engine::AvatarIKGoal::RightHand;
    float ikWeight = 1.0f;

    void OnAnimatorIK(int layer) override;
};
