#pragma once
// A fixed pickup: a money bag pays 500 coins straight to the global manager (no counter animation); a health or
// empty item is only removed. Either way it goes on the player's first touch, and pays once even when two of the
// player's colliders enter in the same frame.
#include "core/PickupType.h"
#include "engine/core/MonoBehaviour.h"

class TQ_PickupItem : public engine::MonoBehaviour {
public:
    static constexpr int kMoneyCoins = 500;

    PickupType m_pickupType = PickupType::HEALTH;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool collected_ = false;
};
