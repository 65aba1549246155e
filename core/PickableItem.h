#pragma once
// Marks a pickup in the world, or an item of the player's inventory, with its item type. A pickup is shown
// (`isActive`, the default) or hidden and waiting to come back.
//
// Choice recorded here: the return waits on scaled time and is a delayed call on this component, so it also
// runs while the pickup's object is hidden, and dies with the pickup.
#include "core/ItemType.h"
#include "engine/core/MonoBehaviour.h"

class PickableItem : public engine::MonoBehaviour {
public:
    static constexpr float kReturnSeconds = 13.0f;

    ItemType itemType = ItemType::BaseBallBat;
    int defaultBullets = 0;
    int maxBullets = 0;
    bool isActive = true;

    // When hidden (`isActive` false), brings the pickup back 13 s later; otherwise nothing.
    void EnableObject();
    // Shows the object and sets `isActive`.
    void Activate();
};
