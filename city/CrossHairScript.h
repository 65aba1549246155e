#pragma once
// On the HUD's crosshair: plays its "Shooting" state from the start on every shot of the hero's gun.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class CrossHairScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> crossHairAnim;

    void OnEnable() override;
    void OnDisable() override;
    void AnimateCrossHair(bool isShooting);
    int shotsShown() const { return shots_; }

private:
    engine::Subscription shootingSub_;
    int shots_ = 0;
};
