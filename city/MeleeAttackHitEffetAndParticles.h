#pragma once
// The hit reaction of a pedestrian or an enemy to melee blows: a cut sound, a front or back hit animation and
// blood, at most once a second whatever the number of blows.
// Choices: the blood copies are destroyed after `kBloodSeconds` so repeated blows leave nothing behind.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "hero/IHitable.h"

class MeleeAttackHitEffetAndParticles : public engine::MonoBehaviour, public QRV::IHitable {
public:
    static constexpr float kRearmSeconds = 1.0f;
    static constexpr float kBloodSeconds = 2.0f;
    static constexpr const char* kAudioChildName = "MeleeHitAudioSource";

    engine::Prefab bloodParticles;
    engine::Ref<engine::AudioSource> knifeCutSound;
    engine::Ref<engine::Animator> npcAnimator;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    bool canApplyDamage = true;

    void Start() override;
    // amount and fire are ignored; the point decides a front or a back reaction.
    void ApplyDamage(float amount, bool fire, const engine::Vector3& meleeHitPoint) override;
    void InstantiateMeleeHitParticles(const engine::Vector3& point);
    void CanApplyDamageAgain() { canApplyDamage = true; }
};
