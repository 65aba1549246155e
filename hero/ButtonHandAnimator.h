#pragma once
// A hand hint beside a HUD button, hidden until the hub asks for it.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ButtonHandAnimator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> hand;

    void TriggerHandAnimation();
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription subscription_;
};
