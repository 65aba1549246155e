/*
 * Start builds a separate audio source on the SFX mixer group and finds the animator. ApplyDamage
 * then plays a random cut sound and a directional animation while canApplyDamage is set, clears
 * the flag and leaves it to a timed call to set it again. Blood has its own entry point, which
 * does not consult the flag.
 */
#include "city/MeleeAttackHitEffetAndParticles.h"

#include "core/HelperFunctionsTQ.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

void MeleeAttackHitEffetAndParticles::Start() {
    npcAnimator = gameObject().GetComponent<engine::Animator>();
    // A child object of its own means that stopping the sound or changing its clip leaves the
    // character's other audio sources alone.
    engine::GameObject* child = engine::GameObject::Create(kAudioChildName, &transform());
    auto* source = child->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->outputAudioMixerGroup = HelperFunctionsTQ::GetAudioMixerByName("SFX");
    knifeCutSound = source;
}

void MeleeAttackHitEffetAndParticles::ApplyDamage(float /*amount*/, bool /*fire*/,
                                                  const engine::Vector3& meleeHitPoint) {
    if (canApplyDamage) {
        canApplyDamage = false;
        if (engine::AudioSource* sound = knifeCutSound.get()) {
            if (sound->isPlaying()) sound->Stop();
            // With no clips, or a null one drawn, the source keeps the clip it already has.
            if (!clips.empty()) {
                const auto& clip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
                if (clip) sound->clip = clip;
            }
            sound->Play();
        }
        if (engine::Animator* animator = npcAnimator.get()) {
            // The sign tells the side: a hit point half a unit ahead gives 0.5 and HitFront, one
            // behind gives a negative value and HitBack. Exactly 0 counts as front.
            const float side = engine::Vector3::Dot(transform().forward(), meleeHitPoint - transform().position());
            animator->SetTrigger(side < 0.0f ? "HitBack" : "HitFront");
        }
    }
    ENGINE_INVOKE(CanApplyDamageAgain, kRearmSeconds);
}

void MeleeAttackHitEffetAndParticles::InstantiateMeleeHitParticles(const engine::Vector3& point) {
    if (!bloodParticles) return;
    if (engine::GameObject* blood = engine::Instantiate(bloodParticles, point, engine::Quaternion::identity))
        engine::Destroy(blood, kBloodSeconds);
}
