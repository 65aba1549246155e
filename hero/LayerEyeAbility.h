#pragma once
// Laser eyes: while "LazerEye" is held and the hero is free (not aiming, grounded or flying, no custom action,
// alive) a beam runs from his head to the aim point, one step of damage per physics step. The change of the
// beam's state is reported once on the hub.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class Lazer;

class LayerEyeAbility : public CharacterAbility {
public:
    static constexpr float kAimRayLength = 100.0f;
    static constexpr float kAimPointDistance = 200.0f;

    bool isDoingLazerAttack = false;
    engine::Ref<Lazer> actualLazer;
    engine::Ref<engine::Transform> headTransform;
    engine::Vector3 lookTarget;
    int lazerEyeLayerMask = 0;
    bool isLazerActiveOnPreviousFrame = false;

    void InitAbility(TaviroController& controller) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override {}

    bool CanDoLazerAttact() const;
    void UpdateLookTarget();
    void FireEvent();
};

}  // namespace QRV
