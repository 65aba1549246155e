#pragma once
// Free flight on the fly button. A press on the ground (no custom action, not gliding, on the rope or on a
// wall, alive) or while flying toggles flight: gravity off while flying, the flight buttons shown and the
// ground buttons hidden, EventManager::onFlyChanged raised. While flying the body moves along the camera's
// view with the joystick (flyingMovementSpeed) and up and down with "UpDown" (upDownSpeed); with no input it
// hovers. The controller's isFlying follows at every physics step of the ability, so after HardEndFlying it
// still reads true until the next one. HardEndFlying also answers EventManager::endFlyingEvent.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class FlyingAbility : public CharacterAbility {
public:
    bool isFlying = false;
    float flyingMovementSpeed = 0.0f;
    bool flyInput = false;
    float up = 0.0f;
    float right = 0.0f;
    float upDownSpeed = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> buttonToTurnOn;
    std::vector<engine::Ref<engine::GameObject>> buttonToTurnOff;

    void InitAbility(TaviroController& controller) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override;
    void OnDestroy() override;

    void HardEndFlying();
    void flyState();
    void GroundState();

private:
    void Apply();

    engine::Subscription endFlyingSubscription_;
};

}  // namespace QRV
