#pragma once
// The fire shield. A "FireTorch" press starts it when the meter is above 5, the hero grounded, free (no
// custom action, rope or aim) and alive: the trigger and the flames come on and every solid contact of the hero
// with something hittable deals 100 fire damage. The meter drains by the last frame time once per physics step
// and the shield ends at 2 or below, refilling the meter at once.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class FireTorchAbility : public CharacterAbility {
public:
    static constexpr float kContactDamage = 100.0f;
    static constexpr float kMinimumToStart = 5.0f;
    static constexpr float kEndsAt = 2.0f;

    bool fireTorchInput = false;
    float fireTorchTimer = 50.0f;
    float fireTorchLocalTimer = 0.0f;
    bool fireTorchActive = false;
    engine::Ref<engine::Collider> fireTorchAbilityTrigger;
    std::vector<engine::Ref<engine::ParticleSystem>> allFireTorchParticles;
    engine::Ref<engine::AudioSource> shieldAudio;

    void InitAbility(TaviroController& controller) override;
    void FixedUpdateSteps() override;
    void OnCollisonEnterSteps(engine::Collision& collision) override;
    void OnDead() override;

    bool CanDoAction() const;
    void StartFireTorchAction();
    void EndFireTorchTimer();
};

}  // namespace QRV
