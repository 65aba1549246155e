/*
 * Starts a one-off pulse of the attack button once a trigger entry passes a chain of checks on who
 * entered, the hero camera, the hint's own flag and the saved quest flag.
 */
#include "core/AttackHintTrigger.h"

#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"

void AttackHintTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(TQConstants::PLAYER_TAG) || other.gameObject().name() != heroName) return;
    const engine::GameObject* camera = tpsCameraController.get();
    if (!camera || !camera->activeSelf() || isComplete) return;
    if (engine::PlayerPrefs::GetInt(kIntroQuestPref, 0) != 0) return;
    if (engine::GameObject* button = attackBtn.get()) {
        engine::Transform& t = button->transform();
        // An even number of yoyo loops ends where it began; 12 loops of 0.35 s last 4.2 s.
        engine::Tweens::Scale(t, kPulseScale, kPulseSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
            .SetTarget(button)
            .OnComplete([button = engine::Ref<engine::GameObject>(button)] {
                // The button may be destroyed while the tween runs, so the reference is tested
                // first.
                if (button) button->transform().SetLocalScale(engine::Vector3(1, 1, 1));
            });
    }
    isComplete = true;
}
