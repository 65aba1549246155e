#pragma once
// The hero's guns. While fire is held the aim goes up; the first aim of the ability's life fires once 0.3 s of
// frame time has been counted (one `delta` per physics step), later aims after 0.1 s, and the aim stays up
// until 0.2 s has been counted after release. Gliding, a custom action or death drop it. Shots leave at most
// once per `fireRate` of real time (slow motion does not slow a gun). An empty magazine asks for the reload
// animation while the reserve holds rounds; the refill happens when that state exits
// (ReloadAnimatioCallBack -> ReloadingComplete).
//
// The hands follow the gun by IK while aiming, the head looks at the aim point, the aim pivot sits on the
// right shoulder (the animator's "RightShoulder" bone; the hero's own position when the model has none) and a
// shot kicks the right-hand target back along the weapon's recoil curves for at most 1/8 s.
//
// Choice: the aim ray and the shot rays skip the hero's own colliders, so a camera looking past his back
// aims at what lies beyond him rather than at his capsule.
//
// While it lives the ability fills the "targets" section of the state dump: the name, currentHealth and
// maxHealth of every object carrying a Health, then of every HumanoidAi.
#include <nlohmann/json.hpp>

#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class RangedWeapon;
class Weapon;

class ShooterAbility : public CharacterAbility {
public:
    using ShootingEvent = engine::Event<bool>;
    static inline ShootingEvent shootingEvent;

    engine::Ref<RangedWeapon> currentWeapon;
    engine::Ref<RangedWeapon> backUpWeapon;
    bool isAiming = false;
    bool attackInput = false;
    bool isWeaponActive = false;
    bool recoilIsInit = false;
    float recoilT = 0.0f;
    engine::Vector3 basePosition;
    engine::Vector3 baseRotation;
    engine::Vector3 offsetRotation;
    engine::Vector3 offsetPosition;
    engine::Ref<engine::Transform> shoulder;
    engine::Ref<engine::Transform> rh_Target;
    engine::Ref<engine::Transform> lh_Target;
    engine::Ref<engine::Transform> aimPivot;
    engine::Vector3 aimPos;
    bool isReloading = false;
    bool canShoot = false;
    bool debugAim = false;
    bool showHideWeapon = true;
    float delayAimToShot = 0.3f;

    static constexpr float kFirstAimDelay = 0.3f;
    static constexpr float kAimDelay = 0.1f;
    static constexpr float kAimHoldAfterRelease = 0.2f;
    static constexpr float kAimRayLength = 100.0f;
    static constexpr float kAimPointDistance = 200.0f;
    static constexpr float kPivotTurn = 15.0f;
    static constexpr float kRecoilSpeed = 8.0f;

    void InitAbility(TaviroController& controller) override;
    void UpdateSteps() override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnAnimationIKUpdateStep() override;
    void OnDead() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnEquipWeapon(Weapon* weapon);
    void ShowHideWeapon(bool val);
    bool CanShowWeapon() const;
    void Shoot();
    void RecoilAnim();
    void ReloadWeaponRequest();
    void ReloadingComplete();
    void UpdateLookTarget();
    void HandlePivot();
    void UpdateIK(engine::AvatarIKGoal goal, engine::Transform* target, float weight);
    void UpdateLookAt();
    void RecoilUpdate();

    nlohmann::json DumpTargets() const;

private:
    void ResetAim();
    void ShowBackUp();

    engine::Subscription equipSubscription_;
    engine::Subscription showHideSubscription_;
    engine::DumpSection targets_{"targets", [this] { return DumpTargets(); },
                                  [this] { return gameObject().activeInHierarchy(); }};
};

}  // namespace QRV
