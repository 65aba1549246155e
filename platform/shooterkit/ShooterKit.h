#pragma once
// The third-party shooter kit the player character is built on, as far as the game reaches into it: the
// inventory's items with their unlocked flag and switch id, guns with their bullet counts, melee weapons, the
// item switcher, the kit's health and its patrolling enemies' field of view. The stand-in holds the least of it
// the pickups and the pause manager need.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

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

class PatrolAI : public engine::MonoBehaviour {
public:
    float fieldOfViewRadius = 20.0f;
};

}  // namespace shooter_kit
