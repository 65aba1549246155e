/*
 * Passes the engine's callbacks on to the abilities and turns the health events into the death
 * flag, the animator's parameters and a player-died event. Start initialises the abilities before
 * it raises isInit, and the frame, input, root-motion, IK and collision paths do no ability work
 * until then; OnDead and OnHeal do not test it. Input stores the record before the abilities'
 * physics step, so they read the current step's values through actualInput.
 */
#include "hero/TaviroController.h"

#include "engine/core/Time.h"
#include "hero/CharacterInventory.h"
#include "hero/EventManager.h"
#include "hero/Health.h"
#include "hero/ObjectPoolerHandler.h"
#include "hero/Rope.h"
#include "hero/RopeClimbingAbility.h"

namespace QRV {

namespace {
const int kIsDeadHash = engine::Animator::StringToHash("isDead");
const int kDeathHash = engine::Animator::StringToHash("death");
}  // namespace

// Entries are dereferenced without a null test, so the array must hold no empty reference.
template <class Step>
void TaviroController::ForEachAbility(Step step) {
    // By index: an ability may not resize the array, but a copy would hide what an earlier one changed.
    for (std::size_t i = 0; i < allAbilities.size(); ++i) step(*allAbilities[i]);
}

void TaviroController::OnEnable() {
    if (!playerHealth) return;
    // Both handlers capture this, so the subscriptions must not outlive the enabled period.
    deadSubscription_ = playerHealth->OnDead.Subscribe([this](bool fire) { OnDead(fire); });
    healSubscription_ = playerHealth->OnHealed.Subscribe([this] { OnHeal(); });
}

void TaviroController::OnDisable() {
    // A custom action cut short by disabling would otherwise still block
    // TornadoAbility::ChangeDoAction after the hero is enabled again.
    customAction = false;
    deadSubscription_.Reset();
    healSubscription_.Reset();
}

void TaviroController::Start() {
    if (ObjectPooler* pooler = ObjectPoolerHandler::objectPooler()) pooler->Init();
    // Taken before the abilities initialise, so it keeps the configured distance even if an
    // InitAbility changes groundCheckDistance.
    m_OrigGroundCheckDistance = groundCheckDistance;
    ForEachAbility([this](CharacterAbility& a) { a.InitAbility(*this); });
    // Raised before the event, so its listeners already find a started controller.
    isInit = true;
    onInitializationComplete.Invoke();
}

void TaviroController::Update() {
    delta = engine::Time::deltaTime();
    if (!isInit) return;
    ForEachAbility([](CharacterAbility& a) { a.UpdateSteps(); });
}

void TaviroController::FixedUpdate() { fixedDelta = engine::Time::fixedDeltaTime(); }

void TaviroController::Input(const InputModel& model) {
    actualInput = model;
    if (!isInit) return;
    ForEachAbility([](CharacterAbility& a) { a.FixedUpdateSteps(); });
    // A separate pass: each animator update sees the flags as the whole physics step left them,
    // including those set by abilities later in the array.
    ForEachAbility([](CharacterAbility& a) { a.UpdateAnimator(); });
}

void TaviroController::OnAnimatorMove() {
    if (!isInit) return;
    ForEachAbility([](CharacterAbility& a) { a.OnAnimatorMoveStep(); });
}

void TaviroController::OnAnimatorIK(int /*layerIndex*/) {
    if (!isInit) return;
    ForEachAbility([](CharacterAbility& a) { a.OnAnimationIKUpdateStep(); });
}

void TaviroController::OnCollisionEnter(engine::Collision& collision) {
    if (!isInit) return;
    engine::Vector3 v = mRidibody->velocity();
    // A velocity of (3, -8, 1) becomes (3, 0, 1); a rise is cut in the same way as a fall.
    v.y = 0.0f;
    mRidibody->SetVelocity(v);
    ForEachAbility([&collision](CharacterAbility& a) { a.OnCollisonEnterSteps(collision); });
}

void TaviroController::OnDead(bool /*fire*/) {
    // Set before the abilities are told, so their OnDead already reads a dead hero; the event goes
    // out last, after the animator has its parameters.
    isDead = true;
    ForEachAbility([](CharacterAbility& a) { a.OnDead(); });
    mAnimator->SetBool(kIsDeadHash, true);
    mAnimator->SetTrigger(kDeathHash);
    EventManager::DoFireEventPlayerDied();
}

void TaviroController::OnHeal() {
    // A death trigger the animator has not consumed yet would otherwise still play the death after
    // the heal.
    mAnimator->ResetTrigger(kDeathHash);
    isDead = false;
    mAnimator->SetBool(kIsDeadHash, false);
}

// A missing reference leaves its key out instead of writing null, so a reader has to test for the
// key.
nlohmann::json TaviroController::DumpState() const {
    auto vec = [](const engine::Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); };
    nlohmann::json j;
    if (mTransform) {
        j["position"] = vec(mTransform->position());
        j["yaw"] = mTransform->eulerAngles().y;
    }
    if (mRidibody) j["velocity"] = vec(mRidibody->velocity());
    if (playerHealth) j["currentHealth"] = playerHealth->currentHealth;
    j["isInit"] = isInit;
    j["isGrounded"] = isGrounded;
    j["isDead"] = isDead;
    j["isClimbing"] = isClimbing;
    j["isRopeActive"] = isRopeActive;
    j["lazerEyeActive"] = lazerEyeActive;
    j["isAiming"] = isAiming;
    j["isStrafing"] = isStrafing;
    j["isFlying"] = isFlying;
    j["isGliding"] = isGliding;
    j["isTornadoActive"] = isTornadoActive;
    j["customAction"] = customAction;
    if (const auto* inventory = GetComponent<CharacterInventory>()) j["weapon"] = inventory->DumpWeapon();
    j["isChangingCloth"] = isChangingCloth;
    j["groundCheckDistance"] = groundCheckDistance;
    for (const auto& a : allAbilities) {
        const auto* rope = dynamic_cast<const RopeClimbingAbility*>(a.get());
        if (!rope) continue;
        // These isFlying and isClimbing are the rope ability's own fields and may differ from the
        // controller's flags above. The first rope ability found is the one reported.
        j["rope"] = {{"state", ToString(rope->ropeState)},
                     {"ropeIsActive", rope->ropeIsActive},
                     {"isFlying", rope->isFlying},
                     {"isClimbing", rope->isClimbing},
                     {"lineShown", rope->actualRope && rope->actualRope->RopeEnabled()}};
        break;
    }
    return j;
}

void TaviroController::PlayParticle() {
    if (particle) particle->SetActive(true);
}

}  // namespace QRV
