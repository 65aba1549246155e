/*
 * Changes the hero's suit and damages what stands nearby. FixedUpdateSteps copies the press from
 * the controller's input and, if CanDoAction agrees, StartCustomAction stops the hero and starts
 * the animation. The blast comes later and from outside: the animation state's callback calls
 * PlayParticle, which advances the suit index, swaps the textures and runs Attack.
 */
#include "hero/ChangeCharacterMaterialAbility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/EventManager.h"
#include "hero/Health.h"
#include "hero/IHitable.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kChangeClothHash = engine::Animator::StringToHash("ChangeCloth");
constexpr float kCrossFade = 0.02f;
}  // namespace

void ChangeCharacterMaterialAbility::InitAbility(TaviroController& controller) {
    CharacterAbility::InitAbility(controller);
    // An audio source that is already assigned wins; the lookup only fills an empty one.
    if (!aud) aud = gameObject().GetComponent<engine::AudioSource>();
}

bool ChangeCharacterMaterialAbility::CanDoAction() const {
    if (!playerController) return false;
    const TaviroController& c = *playerController;
    return !c.customAction && c.isGrounded && !c.isRopeActive && changeClothInput && !c.isAiming && !c.isDead;
}

void ChangeCharacterMaterialAbility::FixedUpdateSteps() {
    if (!isAbilityActive || !playerController) return;
    // Must come before CanDoAction, which tests this member rather than the controller's input.
    changeClothInput = playerController->actualInput.changeClothInput;
    if (CanDoAction()) StartCustomAction();
}

void ChangeCharacterMaterialAbility::StartCustomAction() {
    if (playerController->mRidibody) playerController->mRidibody->SetVelocity(engine::Vector3::zero);
    if (anim) anim->CrossFadeInFixedTime(kChangeClothHash, kCrossFade);
    if (aud && startEffect) aud->PlayOneShot(startEffect);
    EventManager::DoFireClothChangeStarted();
}

void ChangeCharacterMaterialAbility::PlayParticle() {
    if (particleSystem) {
        particleSystem->gameObject().SetActive(true);
        particleSystem->Play();
    }
    const int suits = static_cast<int>(robotMainMaterials.size());
    // Wraps around: with three textures the index runs 0, 1, 2, 0. The test for zero suits avoids
    // a modulo by zero.
    currentIndex = suits > 0 ? (currentIndex + 1) % suits : 0;
    ChangeMaterial(currentIndex);
    if (aud && blastEffect) aud->PlayOneShot(blastEffect);
    Attack();
}

int ChangeCharacterMaterialAbility::Attack() {
    // Converted to IHitable so it can be compared with the pointers found in the sweep. Without a
    // health it is null and excludes nobody.
    const IHitable* own = playerController && playerController->playerHealth
                              ? static_cast<const IHitable*>(playerController->playerHealth.get())
                              : nullptr;
    std::vector<IHitable*> hit;
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(transform().position(), range, engine::Physics::DefaultRaycastLayers)) {
        if (!c) continue;
        IHitable* target = c->gameObject().GetComponent<IHitable>();
        // The list doubles as the record of who was already found, so a target with three
        // colliders takes 100 damage, not 300.
        if (!target || target == own || std::find(hit.begin(), hit.end(), target) != hit.end()) continue;
        hit.push_back(target);
    }
    // Hits after the sweep: a target that dies of it may take other colliders out of the world.
    for (IHitable* target : hit) target->ApplyDamage(kBlastDamage, false, engine::Vector3::zero);
    return static_cast<int>(hit.size());
}

void ChangeCharacterMaterialAbility::ChangeMaterial(int i) {
    // Rejects negatives before the cast to an unsigned type, which would turn -1 into a huge
    // index.
    if (i < 0) return;
    const auto at = static_cast<std::size_t>(i);
    // The main and mask lists are checked separately and may differ in length; a material whose
    // list is too short keeps its present textures.
    if (mainMaterial && at < robotMainMaterials.size()) {
        mainMaterial->SetTexture("_MainTex", robotMainMaterials[at]);
        mainMaterial->SetTexture("_EmissionMap", robotMainMaterials[at]);
    }
    if (maskMaterial && at < robotMaskTexture.size()) {
        maskMaterial->SetTexture("_MainTex", robotMaskTexture[at]);
        maskMaterial->SetTexture("_EmissionMap", robotMaskTexture[at]);
    }
}

}  // namespace QRV
