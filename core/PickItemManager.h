#pragma once
// The pickup collector on a player built on the shooter kit. Walking into a weapon pickup pauses the game,
// opens the weapon offer of the pause manager and gathers the still-locked guns and melee weapons of the
// inventory items of the pickup's type; walking into a health pickup below full health opens the health offer.
// The offer's reward step then unlocks what was gathered (or refills the health), hides the pickup, asks it to
// come back and lets play go on.
#include <vector>

#include "core/PickableItem.h"
#include "platform/shooterkit/ShooterKit.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class PickItemManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kWeaponPickupTag = "WeaponPickup";
    static constexpr const char* kHealthPickupTag = "HealthPickup";

    std::vector<engine::Ref<shooter_kit::Gun>> pickedWeapons;
    std::vector<engine::Ref<shooter_kit::MeleeWeapon>> pickedMeleeWeapons;
    engine::Ref<PickableItem> pickItem;
    engine::Ref<shooter_kit::Inventory> currentInventory;
    engine::Ref<shooter_kit::Health> currentHealth;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Touching a pickup, by its object (what the trigger entry does with the collider's object).
    void Touch(engine::GameObject& pickup);
    void UnlockWeapons();
    void UnlockMeleeWeapons();
    void AddHealth();

private:
    void TouchWeapon(engine::GameObject& pickup);
    void TouchHealth(engine::GameObject& pickup);
    // Hides the touched pickup, asks it to come back and lets play go on.
    void RetirePickup();
};
