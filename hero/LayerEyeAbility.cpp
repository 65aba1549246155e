/*
 * Each physics step finds the point the camera looks at, decides whether the beam may fire, and
 * either plays the beam from the head to that point or hides it. The result is copied to the
 * controller, compared with the previous step to report changes, and handed to the animator in a
 * separate call. The controller and its camera supply the input, the state flags and the aim.
 */
#include "hero/LayerEyeAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/EventManager.h"
#include "hero/Lazer.h"
#include "hero/TaviroController.h"

namespace QRV {

using engine::Vector3;

namespace {
const int kLayerEyeHash = engine::Animator::StringToHash("layerEye");
// Where the eyes are on a model without a head bone.
constexpr float kEyeHeight = 1.65f;

// Climbs the parent chain from `t`, which counts as being under itself; a null start gives false.
bool IsUnder(const engine::Transform* t, const engine::Transform& root) {
    for (; t; t = t->parent())
        if (t == &root) return true;
    return false;
}
}  // namespace

void LayerEyeAbility::InitAbility(TaviroController& controller) {
    CharacterAbility::InitAbility(controller);
    // A head set in the scene is kept; the bone lookup only fills a gap.
    if (anim && !headTransform) headTransform = anim->GetBoneTransform(engine::HumanBodyBones::Head);
    if (actualLazer && !actualLazer->owner) actualLazer->owner = &controller.transform();
}

bool LayerEyeAbility::CanDoLazerAttact() const {
    if (!playerController) return false;
    const TaviroController& c = *playerController;
    return !c.isAiming && (c.isGrounded || c.isFlying) && !c.customAction && !c.isDead;
}

void LayerEyeAbility::UpdateLookTarget() {
    const TaviroController& c = *playerController;
    if (!c.cameraTrans) return;
    const engine::Transform& cam = c.cameraTrans->transform();
    const Vector3 origin = cam.position();
    const Vector3 forward = cam.forward().normalized();
    // This point stands when the ray finds nothing: the ray covers 100 units, but the beam is then
    // drawn towards a point 200 units out.
    lookTarget = origin + forward * kAimPointDistance;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, forward, kAimRayLength)) {
        // The ray starts at the camera and can cross the hero on its way, so his own colliders are
        // stepped over.
        if (hit.collider && IsUnder(&hit.collider->transform(), c.transform())) continue;
        lookTarget = hit.point;
        break;
    }
}

void LayerEyeAbility::FixedUpdateSteps() {
    if (!isAbilityActive || !playerController) return;
    TaviroController& c = *playerController;
    UpdateLookTarget();
    if (c.actualInput.lazerAttack && CanDoLazerAttact()) {
        isDoingLazerAttack = true;
        if (actualLazer) {
            actualLazer->gameObject().SetActive(true);
            const Vector3 eyes =
                headTransform ? headTransform->position() : c.transform().position() + Vector3::up * kEyeHeight;
            actualLazer->Play(eyes, lookTarget);
        }
    } else {
        isDoingLazerAttack = false;
        if (actualLazer) actualLazer->gameObject().SetActive(false);
    }
    c.lazerEyeActive = isDoingLazerAttack;
    // Fires on the edges only: a button held for three steps reports true on the first and false
    // on the step after release.
    if (isDoingLazerAttack != isLazerActiveOnPreviousFrame) FireEvent();
    isLazerActiveOnPreviousFrame = isDoingLazerAttack;
}

void LayerEyeAbility::UpdateAnimator() {
    if (isAbilityActive && anim) anim->SetBool(kLayerEyeHash, isDoingLazerAttack);
}

void LayerEyeAbility::FireEvent() {
    engine::Debug::Log("[hero] FireEvent");
    EventManager::DoFireOnLazerAttackUpdated(isDoingLazerAttack);
}

}  // namespace QRV
