#pragma once
// The hero's health. A hit is ignored once health is not above 0, so OnDead fires once per death; HealPlayer
// makes the hero mortal again. OnDamaged subscribers see the value before it is clamped (it may be negative).
// Health is 0 until the component starts, so hits before that are ignored too.
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "hero/IHitable.h"

namespace QRV {

class Health : public engine::MonoBehaviour, public IHitable {
public:
    float maxHealth = 100.0f;
    float currentHealth = 0.0f;
    bool isDead = false;
    engine::Ref<engine::Animator> anim;

    engine::Event<> OnDamaged;
    engine::Event<> OnHealed;
    engine::Event<bool> OnDead;  // fire

    void Start() override;
    void ApplyDamage(float amount, bool fire, const engine::Vector3& meleeHitPoint) override;
    void HealPlayer();
};

}  // namespace QRV
