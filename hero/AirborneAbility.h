#pragma once
// Every airborne moment that is not flight, the rope or a wall: falls are heavier (gravity x
// m_GravityMultiplier) and a fall faster than fallToGlideSpeed with minHeightForGlide of free drop below
// (a ray down against groundCheckLayerMask; triggers are not ground) opens a glide, which takes only a
// quarter of the extra gravity. Landing, the rope, a wall or flight end the glide. While rising the
// controller's ground ray is 0.01 m long, while falling it is back to its length at start, so a jump's
// shortened ray does not outlast the take-off.
// The extra force is a plain force, not scaled by the body's mass: on a unit mass a fall takes twice gravity and a
// glide 1.25 times; the heavier the hero, the less it shows.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class AirborneAbility : public CharacterAbility {
public:
    float fallToGlideSpeed = 10.0f;
    float m_GravityMultiplier = 2.0f;
    int groundCheckLayerMask = engine::Physics::DefaultRaycastLayers;
    float minHeightForGlide = 5.0f;
    bool isGliding = false;
    engine::Ref<engine::GameObject> particles;
    float moveWhileGliding = 8.0f;

    static constexpr float kRisingGroundCheckDistance = 0.01f;
    static constexpr float kProbeLift = 0.1f;

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}

private:
    void SetGliding(bool on);
    bool EnoughHeight() const;
};

}  // namespace QRV
