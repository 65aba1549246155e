#pragma once
// The third-party shooter kit the player character is built on, as far as the game reaches into it: the
// inventory's items with their unlocked flag and switch id, guns with their bullet counts, melee weapons, the
// item switcher, the kit's health and its patrolling enemies' field of view. The stand-in holds the least of it
// the pickups and the pause manager need.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace shooter_kit {

// One thing the kit character can hold, selected through the item switcher by `switchId`.
class Item : public engine::MonoBehaviour {
public:
    bool unlocked = false;
    int switchId = 0;
};

class Gun : public Item {
public:
    int totalBullets = 0;
    int bulletsInStock = 0;
    // The gun's model; the kit hides it while the character's hands are busy.
    engine::Ref<engine::GameObject> visiblePart;
};

class MeleeWeapon : public Item {};

// Every item object the character carries, unlocked or not.
class Inventory : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> items;
};

class ItemSwitcher : public engine::MonoBehaviour {
public:
    int currentItem = -1;
    void SwitchToItem(int switchId) { currentItem = switchId; }
};

class Health : public engine::MonoBehaviour {
public:
    float health = 100.0f;
    float maxHealth = 100.0f;

    float MaxHealth() const { return maxHealth; }
    // Adds `amount`, never past the maximum; a negative amount heals nothing.
    void Heal(float amount) {
        if (amount > 0.0f) health = health + amount > maxHealth ? maxHealth : health + amount;
    }
};

// A patrolling enemy: while the player stands within `fieldOfViewRadius` it turns toward him (about the up
// axis, `turnSpeed` degrees a second) and `seesPlayer` is set. The player is `target`, else the object tagged
// "Player", looked up each frame it is unset.
class PatrolAI : public engine::MonoBehaviour {
public:
    float fieldOfViewRadius = 20.0f;
    float turnSpeed = 180.0f;
    engine::Ref<engine::Transform> target;
    bool seesPlayer = false;

    void Update() override {
        engine::Transform* player = target.get();
        if (!player) {
            engine::GameObject* tagged = engine::GameObject::FindWithTag("Player");
            player = tagged ? &tagged->transform() : nullptr;
        }
        seesPlayer = false;
        if (!player) return;
        engine::Vector3 to = player->position() - transform().position();
        to.y = 0.0f;
        if (to.magnitude() > fieldOfViewRadius || to.magnitude() < 0.001f) return;
        seesPlayer = true;
        transform().SetRotation(engine::Quaternion::RotateTowards(
            transform().rotation(), engine::Quaternion::LookRotation(to), turnSpeed * engine::Time::deltaTime()));
    }
};

}  // namespace shooter_kit
