#pragma once
// The kit's reset-on-death component on the kit character: the game's heal and health pickups call
// HealCharacter, which heals the character's kit health by its maximum.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/shooterkit/ShooterKit.h"

namespace shooter_kit {

class ResetOnDeath : public engine::MonoBehaviour {
public:
    engine::Ref<Health> health;

    void HealCharacter() {
        if (!health) health = GetComponent<Health>();
        if (health) health->Heal(health->MaxHealth());
    }
};

}  // namespace shooter_kit
