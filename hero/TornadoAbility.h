#pragma once
// The tornado: a "Tornado" press starts it (grounded, no custom action, alive, meter above 5) and the next
// press ends it. While it runs the hero's model is hidden, the tornado object spins in its place and the
// meter drains by the last frame time once per physics step, ending it below 2; at rest the meter refills.
// The hub's end event ends it at once and keeps the meter where it was.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class TornadoAbility : public CharacterAbility {
public:
    static constexpr float kMinimumToStart = 5.0f;
    static constexpr float kEndsBelow = 2.0f;
    static constexpr float kSpinDegreesPerSecond = 1200.0f;

    float torandoTimer = 20.0f;
    engine::Ref<engine::GameObject> rotatingObj;
    float tornadoLocalTimer = 0.0f;
    bool isDoingTornado = false;
    engine::Ref<engine::GameObject> tornadoPower;
    engine::Ref<engine::GameObject> actualPlayer;
    bool tornadoInput = false;
    std::vector<engine::Ref<engine::GameObject>> buttonToTurnOn;
    std::vector<engine::Ref<engine::GameObject>> buttonToTurnOff;

    void InitAbility(TaviroController& controller) override;
    void FixedUpdateSteps() override;
    void OnDead() override;
    void OnDestroy() override;

    void HardEndTornado();
    bool ChangeDoAction() const;
    void StartTornado();
    void EndTornado();
    void ActiveDeactiveButton(bool isT);

private:
    void ShowTornado(bool on);
    engine::Subscription endSubscription_;
};

}  // namespace QRV
