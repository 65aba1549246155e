#pragma once
// The city's side of the shop: while it shows, the game is paused and the HUD, the hero's camera, the
// pedestrians and the environment are off.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class UpdateGameplayEventOnShopEnabled : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void ShopEnabled(bool enabled);

private:
    engine::Subscription enabled_;
};
