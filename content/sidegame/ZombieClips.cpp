/*
 * Start ties a zombie to its path and death events, whose listeners set the flags that Update
 * reads on later frames. The banner half counts the time since it was last enabled, then fires its
 * hook.
 */
#include "content/sidegame/ZombieClips.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/NextWaveUI.h"
#include "sidegame/ZombieNPC.h"

namespace content::sidegame {

void ZombieAttackClip::Start() {
    if (auto* mover = GetComponent<spline::splineMove>()) {
        mover->pathCompleted.AddListener([self = engine::Ref<ZombieAttackClip>(this)] {
            if (!self || self->dead_) return;
            self->atFence_ = true;
            self->untilHit_ = self->hitInterval;
            if (auto* npc = self->GetComponent<ZombieNPC>()) npc->OnPlayerReached();
        });
    }
    if (auto* health = GetComponent<EnemyHealthManager>()) {
        health->ondeath.AddListener([self = engine::Ref<ZombieAttackClip>(this)] {
            if (!self) return;
            self->dead_ = true;
            if (auto* mover = self->GetComponent<spline::splineMove>()) mover->Stop();
        });
    }
}

void ZombieAttackClip::Update() {
    if (!atFence_ || dead_) return;
    auto* animator = GetComponent<engine::Animator>();
    // A halted animator freezes the countdown, which resumes with the time that was left.
    if (animator && animator->speed <= 0.0f) return;
    untilHit_ -= engine::Time::deltaTime();
    if (untilHit_ > 0.0f) return;
    // Adding instead of resetting keeps the overshoot: with 1.5 s, a frame that ends at -0.1
    // leaves 1.4 s.
    untilHit_ += hitInterval;
    if (auto* npc = GetComponent<ZombieNPC>()) npc->Damage();
}

void WaveBannerClip::OnEnable() { shown_ = 0.0f; }

void WaveBannerClip::Update() {
    shown_ += engine::Time::unscaledDeltaTime();
    if (shown_ < showFor) return;
    // Hidden before the hook runs, so a listener that shows the banner again is not undone.
    gameObject().SetActive(false);
    if (auto* hook = GetComponent<NextWaveUI>()) hook->UIShown();
}

}  // namespace content::sidegame
