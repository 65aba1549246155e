#pragma once
// Two fire balls from the hands toward the aim point. A "FireThrow" press (grounded or flying, free, not
// aiming, alive) stops the hero, turns him to the aim on foot and plays the throw; the animation callbacks
// light the hands and throw each ball at its moment of the clip. Balls come from the pool's "FireBall"; a
// pool without one skips that throw.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class FireBallAbility : public CharacterAbility {
public:
    static constexpr float kLeftHandForce = 3000.0f;
    static constexpr float kRightHandForce = 2000.0f;
    static constexpr float kAimDistance = 100.0f;
    static constexpr const char* kPoolId = "FireBall";

    bool fireBallInput = false;
    bool isFireBallActive = false;
    engine::Ref<engine::ParticleSystem> leftHandCastSpell;
    engine::Ref<engine::ParticleSystem> rightHandCastSpell;

    void FixedUpdateSteps() override;
    void OnDead() override;

    bool CanThrowFireBall() const;
    void StartThrowFireBall();
    void ShowEffect(bool bothHand);
    // Returns the ball thrown, or null when the pool had none.
    engine::GameObject* ThrowFireBall(bool rightHand);

private:
    engine::Vector3 AimTarget() const;
};

}  // namespace QRV
