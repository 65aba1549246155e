#pragma once
// The hero on foot. The controller owns no behaviour: it forwards its engine callbacks to every ability of
// `allAbilities`, in array order, and holds the shared flags through which the abilities gate one another.
//
// The abilities' physics work does not run in the controller's own FixedUpdate: it runs in Input, which the
// input reader calls once per physics step (FixedUpdateSteps on every ability, then UpdateAnimator on every
// ability). Until the controller has started only Input's copy of the record happens. A collision entry first
// removes the body's vertical speed, then reaches the abilities. Disabling the controller drops its health
// subscriptions, so a disabled hero neither dies nor heals through them. The scene provides every reference.
//
// Frame time: inside an ability's physics step (and the camera turn of the same step) "frame time" is
// Time::deltaTime, which answers the physics step time there; in frame updates and root motion it is the
// frame's. `delta` keeps the last frame's time, `fixedDelta` the last physics step's.
//
// While it lives the controller fills the "hero" section of the state dump (DumpState).
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "hero/CharacterAbility.h"
#include "hero/InputModel.h"

namespace QRV {

class Health;

class TaviroController : public engine::MonoBehaviour {
public:
    engine::Action<> onInitializationComplete;
    engine::Ref<Health> playerHealth;
    engine::Ref<engine::GameObject> ropePosition;
    engine::Ref<engine::Transform> mTransform;
    engine::Ref<engine::Rigidbody> mRidibody;
    engine::Ref<engine::Animator> mAnimator;
    std::vector<engine::Ref<CharacterAbility>> allAbilities;
    engine::Ref<engine::GameObject> cameraTrans;
    bool isGrounded = false;
    float groundCheckDistance = 0.3f;
    engine::Vector3 groundNormal{0.0f, 1.0f, 0.0f};
    float m_OrigGroundCheckDistance = 0.0f;
    bool isClimbing = false;
    bool isRopeActive = false;
    bool lazerEyeActive = false;
    bool hasRangedWepon = false;
    bool isAiming = false;
    bool isStrafing = false;
    bool isFlying = false;
    bool customAction = false;
    bool isChangingCloth = false;
    bool isDoingCombat = false;
    InputModel actualInput;
    float delta = 0.0f;
    float fixedDelta = 0.0f;
    bool isGliding = false;
    bool isTornadoActive = false;
    bool isDead = false;
    engine::Ref<engine::GameObject> particle;
    bool isInit = false;

    // Called by the input reader once per physics step.
    void Input(const InputModel& model);
    void OnDead(bool fire);
    void OnHeal();
    void PlayParticle();
    // What a scripted run checks of the hero: position, velocity, yaw, health, the shared flags and the rope.
    nlohmann::json DumpState() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnAnimatorMove() override;
    void OnAnimatorIK(int layerIndex) override;
    void OnCollisionEnter(engine::Collision& collision) override;

private:
    template <class Step>
    void ForEachAbility(Step step);

    engine::Subscription deadSubscription_;
    engine::Subscription healSubscription_;
    engine::DumpSection dump_{"hero", [this] { return DumpState(); },
                              [this] { return gameObject().activeInHierarchy(); }};
};

}  // namespace QRV
