#pragma once
// A coin pickup: the player's touch pays one amount drawn from `coinsReward` through the scene manager (which
// shows the "+" text and credits after it) and removes the pickup at once.
// Choices left open:
// - A pickup pays once: two colliders of the player entering in the same frame (before the removal lands) pay
//   a single amount.
// - An empty `coinsReward` pays nothing, logs once and leaves the pickup in place.
#include <vector>

#include "core/PickupType.h"
#include "engine/core/MonoBehaviour.h"

class PickupScript : public engine::MonoBehaviour {
public:
    PickupType pickupType = PickupType::MONEY;
    std::vector<int> coinsReward = {100, 150, 200, 250, 300};

    void OnTriggerEnter(engine::Collider& other) override;

    bool collected() const { return collected_; }

private:
    bool collected_ = false;
    bool warned_ = false;
};
