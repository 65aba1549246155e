/*
 * Handles aiming, firing, recoil and reloading of the hero's ranged weapon. The fixed step finds
 * aimPos, turns held fire into aiming and, after a delay, into shots; the frame step plays the
 * recoil, and the animator steps pose arms and head toward the same aimPos. currentWeapon is the
 * weapon in hand, while backUpWeapon remembers the equipped one through hiding so that it can be
 * shown again. InitAbility must come first, as it creates the pivot and the right hand target.
 */
#include "hero/ShooterAbility.h"

#include <limits>

#include "city/HumanoidAi.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/EventManager.h"
#include "hero/Health.h"
#include "hero/RangedWeapon.h"
#include "hero/TaviroController.h"

namespace QRV {

using engine::Vector3;

namespace {
const int kWeaponIdHash = engine::Animator::StringToHash("weaponId");
const int kIsAimingHash = engine::Animator::StringToHash("isAiming");
const int kAttackInputHash = engine::Animator::StringToHash("attackInput");
const int kReloadHash = engine::Animator::StringToHash("reload");

// Where the shoulder would be on a model without bones.
constexpr float kShoulderHeight = 1.45f;
constexpr float kShoulderSide = 0.25f;

// Walks up from t through its parents. The root itself counts as under the root, and a null t
// gives false.
bool IsUnder(const engine::Transform* t, const engine::Transform& root) {
    for (; t; t = t->parent())
        if (t == &root) return true;
    return false;
}
}  // namespace

void ShooterAbility::InitAbility(TaviroController& controller) {
    CharacterAbility::InitAbility(controller);
    if (anim) shoulder = anim->GetBoneTransform(engine::HumanBodyBones::RightShoulder);
    engine::GameObject* pivot = engine::GameObject::Create("aimAssist", &controller.transform());
    aimPivot = &pivot->transform();
    // The hand target is a child of the pivot, so turning the pivot toward the aim point swings
    // the hand along with it.
    engine::GameObject* rh = engine::GameObject::Create("right Hand Target", aimPivot.get());
    rh_Target = &rh->transform();
    // Held until OnDestroy, unlike the show/hide subscription, which ends in OnDisable. A weapon
    // equipped while the ability is disabled is therefore still recorded.
    equipSubscription_ = EventManager::onEquipWeaponEvent.Subscribe([this](Weapon* w) { OnEquipWeapon(w); });
}

void ShooterAbility::OnEnable() {
    showHideSubscription_ = EventManager::showHideWeaponEvent.Subscribe([this](bool v) { ShowHideWeapon(v); });
}

void ShooterAbility::OnDisable() {
    // If this stayed set without a ReloadingComplete to follow, Shoot would never ask for another
    // reload.
    isReloading = false;
    canShoot = false;
    isAiming = false;
    delayAimToShot = kAimDelay;
    showHideSubscription_.Reset();
}

void ShooterAbility::OnDestroy() { equipSubscription_.Reset(); }

// A null or non-ranged weapon clears both references, so a later show request has nothing to bring
// back. While weapons are hidden, a ranged one is only remembered in backUpWeapon.
void ShooterAbility::OnEquipWeapon(Weapon* weapon) {
    auto* ranged = weapon && weapon->weaponType == WeaponType::RangedWeapon ? dynamic_cast<RangedWeapon*>(weapon)
                                                                            : nullptr;
    if (!ranged) {
        currentWeapon = nullptr;
        backUpWeapon = nullptr;
        isWeaponActive = false;
        return;
    }
    backUpWeapon = ranged;
    basePosition = ranged->ikSettings.righHandPosition;
    baseRotation = ranged->ikSettings.rightHandRotation;
    if (rh_Target) {
        rh_Target->SetLocalPosition(basePosition);
        rh_Target->SetLocalEulerAngles(baseRotation);
    }
    lh_Target = ranged->leftHandIK;
    offsetPosition = Vector3::zero;
    offsetRotation = Vector3::zero;
    if (showHideWeapon) {
        ShowBackUp();
    } else {
        currentWeapon = nullptr;
        isWeaponActive = false;
    }
}

void ShooterAbility::ShowBackUp() {
    currentWeapon = backUpWeapon;
    currentWeapon->gameObject().SetActive(true);
    isWeaponActive = true;
}

// The wish is stored even when climbing or the rope keeps the weapon from showing, and
// OnEquipWeapon goes by it later. Hiding leaves backUpWeapon in place.
void ShooterAbility::ShowHideWeapon(bool val) {
    showHideWeapon = val;
    if (val) {
        if (CanShowWeapon() && backUpWeapon) ShowBackUp();
        return;
    }
    if (currentWeapon) {
        currentWeapon->gameObject().SetActive(false);
        currentWeapon = nullptr;
        isWeaponActive = false;
    }
}

bool ShooterAbility::CanShowWeapon() const {
    return !playerController || (!playerController->isClimbing && !playerController->isRopeActive);
}

void ShooterAbility::ResetAim() {
    isAiming = false;
    canShoot = false;
    delayAimToShot = kAimDelay;
}

// aimPos starts as a far point straight ahead and is replaced by the first listed hit that is not
// part of the hero, so a camera behind him does not aim at his back. Without a camera the old
// point stays.
void ShooterAbility::UpdateLookTarget() {
    if (!playerController || !playerController->cameraTrans) return;
    const engine::Transform& cam = playerController->cameraTrans->transform();
    const Vector3 origin = cam.position();
    const Vector3 forward = cam.forward().normalized();
    aimPos = origin + forward * kAimPointDistance;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, forward, kAimRayLength)) {
        if (hit.collider && IsUnder(&hit.collider->transform(), playerController->transform())) continue;
        aimPos = hit.point;
        break;
    }
}

void ShooterAbility::FixedUpdateSteps() {
    if (!isAbilityActive || !playerController) return;
    TaviroController& c = *playerController;
    // Done before the weapon check because UpdateLookAt uses aimPos for the head even when no
    // weapon is in hand.
    UpdateLookTarget();
    if (!currentWeapon) {
        isAiming = false;
        c.isAiming = false;
        canShoot = false;
        delayAimToShot = kAimDelay;
        return;
    }
    attackInput = c.actualInput.fireInput;
    if (attackInput) {
        isAiming = true;
        if (!canShoot) {
            // Counts down while fire is held, so the arm has time to come up before the first
            // shot. If kAimDelay were 0.2 with steps of 0.02, that would take about ten steps.
            delayAimToShot -= c.delta;
            if (delayAimToShot <= 0.0f) {
                canShoot = true;
                delayAimToShot = 0.0f;
            }
        }
    } else if (isAiming) {
        // After release the same timer counts up, and aiming is held until it passes
        // kAimHoldAfterRelease. canShoot stays as it was, so a new press within that time can fire
        // without a second delay.
        delayAimToShot += c.delta;
        if (delayAimToShot > kAimHoldAfterRelease) ResetAim();
    }
    if (debugAim) isAiming = true;
    // Comes after the input handling so that gliding, a custom action or death wins over held fire
    // and over debugAim.
    if (c.isGliding || c.customAction || c.isDead) {
        ResetAim();
    } else if (attackInput && canShoot) {
        Shoot();
    }
    c.isAiming = isAiming;
}

void ShooterAbility::Shoot() {
    if (!currentWeapon || !playerController) return;
    RangedWeapon& w = *currentWeapon;
    const float now = engine::Time::realtimeSinceStartup();
    // fireRate is the gap between shots in seconds: 0.1 allows fewer than ten shots a second. Real
    // time is used, so slowed game time does not stretch the gap.
    if (!(now - w.lastFireTime > w.fireRate)) return;
    if (w.currentAmmo > 0.0f) {
        RecoilAnim();
        if (aimPivot) w.Shoot(*aimPivot, aimPos, playerController->transform());
        if (shootingEvent.HasSubscribers()) shootingEvent.Raise(true);
        w.lastFireTime = now;
    } else if (!isReloading) {
        ReloadWeaponRequest();
    }
}

void ShooterAbility::RecoilAnim() {
    // A shot during a running recoil does not restart it, so quick shots share one kick.
    if (recoilIsInit) return;
    recoilIsInit = true;
    recoilT = 0.0f;
    offsetPosition = Vector3::zero;
}

void ShooterAbility::ReloadWeaponRequest() {
    if (!currentWeapon || currentWeapon->totalAmmo <= 0.0f) return;
    isReloading = true;
    if (anim) anim->SetTrigger(kReloadHash);
}

// Ammunition is refilled here and not at the request. The flag is cleared even if the weapon was
// put away meanwhile.
void ShooterAbility::ReloadingComplete() {
    if (currentWeapon) currentWeapon->ReloadWeapon();
    isReloading = false;
}

void ShooterAbility::UpdateSteps() {
    if (!isAbilityActive || !recoilIsInit) return;
    RecoilUpdate();
}

void ShooterAbility::RecoilUpdate() {
    recoilT += engine::Time::deltaTime() * kRecoilSpeed;
    // Clamped to 1 so that the last step samples the curves exactly at their end before the recoil
    // stops.
    if (recoilT > 1.0f) {
        recoilT = 1.0f;
        recoilIsInit = false;
    }
    const float z = currentWeapon ? currentWeapon->recoilZ.Evaluate(recoilT) : 0.0f;
    const float y = currentWeapon ? currentWeapon->recoilY.Evaluate(recoilT) : 0.0f;
    offsetPosition = Vector3::forward * z;
    // The curve value becomes an upward tilt: a recoilY of 0.1 turns the hand by -9 degrees about
    // x. Offsets are added to the stored base pose each time, so they do not pile up.
    offsetRotation = Vector3::right * (90.0f * -y);
    if (rh_Target) {
        rh_Target->SetLocalPosition(basePosition + offsetPosition);
        rh_Target->SetLocalEulerAngles(baseRotation + offsetRotation);
    }
}

void ShooterAbility::UpdateAnimator() {
    if (!isAbilityActive || !anim) return;
    if (currentWeapon) {
        anim->SetInteger(kWeaponIdHash, currentWeapon->weaponId);
        anim->SetBool(kIsAimingHash, isAiming);
        anim->SetBool(kAttackInputHash, attackInput);
    } else if (backUpWeapon) {
        anim->SetInteger(kWeaponIdHash, 0);
        anim->SetBool(kIsAimingHash, false);
    }
}

void ShooterAbility::HandlePivot() {
    if (!aimPivot || !playerController) return;
    const engine::Transform& hero = playerController->transform();
    const Vector3 at = shoulder ? shoulder->position()
                                : hero.position() + hero.up() * kShoulderHeight + hero.right() * kShoulderSide;
    aimPivot->SetPosition(at);
    Vector3 toAim = aimPos - at;
    // An aim point right on the shoulder gives no direction, so the pivot keeps its present one.
    if (toAim.magnitude() < 1e-4f) toAim = aimPivot->forward();
    const engine::Quaternion look = engine::Quaternion::LookRotation(toAim);
    // Turns a share of the remaining angle each step, so the arm follows fast at first and settles
    // softly.
    aimPivot->SetRotation(engine::Quaternion::Slerp(aimPivot->rotation(), look, playerController->delta * kPivotTurn));
}

void ShooterAbility::OnAnimatorMoveStep() {
    if (isAbilityActive) HandlePivot();
}

void ShooterAbility::UpdateIK(engine::AvatarIKGoal goal, engine::Transform* target, float weight) {
    if (!anim || !target) return;
    anim->SetIKPositionWeight(goal, weight);
    anim->SetIKRotationWeight(goal, weight);
    anim->SetIKPosition(goal, target->position());
    anim->SetIKRotation(goal, target->rotation());
}

void ShooterAbility::UpdateLookAt() {
    if (!anim || !playerController) return;
    float look = 0.0f;
    float body = 0.3f;
    if (playerController->isAiming || playerController->lazerEyeActive) {
        look = isReloading ? 0.0f : 1.0f;
        body = isReloading ? 0.3f : 0.4f;
    }
    // look serves as both the overall weight and the head weight, so at 0 the body value has no
    // effect. Aiming gives 1 and 0.4; a reload drops look to 0.
    anim->SetLookAtWeight(look, body, look, 1.0f, 1.0f);
    anim->SetLookAtPosition(aimPos);
}

void ShooterAbility::OnAnimationIKUpdateStep() {
    if (currentWeapon) {
        // During a reload the weight is 0, which leaves both hands to the reload animation.
        const float weight = isAiming && !isReloading ? 1.0f : 0.0f;
        UpdateIK(engine::AvatarIKGoal::LeftHand, lh_Target.get(), weight);
        UpdateIK(engine::AvatarIKGoal::RightHand, rh_Target.get(), weight);
    }
    UpdateLookAt();
}

void ShooterAbility::OnDead() {
    if (isAiming) ResetAim();
}

// Lists two kinds of target under the same keys; for a HumanoidAi, totalHealth is given as
// maxHealth.
nlohmann::json ShooterAbility::DumpTargets() const {
    nlohmann::json out = nlohmann::json::array();
    for (Health* h : engine::FindObjectsOfType<Health>())
        out.push_back({{"name", h->gameObject().name()}, {"currentHealth", h->currentHealth},
                       {"maxHealth", h->maxHealth}});
    for (HumanoidAi* ai : engine::FindObjectsOfType<HumanoidAi>())
        out.push_back({{"name", ai->gameObject().name()}, {"currentHealth", ai->currentHealth},
                       {"maxHealth", ai->totalHealth}});
    return out;
}

}  // namespace QRV
