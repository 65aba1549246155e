#pragma once
// On the tornado object. What touches its trigger and can be pulled (and is not already pulled to its end) is
// sent along the spiral of `wayPoints`; every second, from one second after the tornado appears, each
// HumanoidAi within 10 m takes 1000 damage. When the tornado goes away, whatever it still holds is finished.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class TornaddoManager : public engine::MonoBehaviour {
public:
    static constexpr float kDamageRadius = 10.0f;
    static constexpr int kDamagePerSecond = 1000;
    static constexpr int kPulledLayer = 22;
    static constexpr const char* kPulledTag = "Change";

    std::vector<engine::Ref<engine::GameObject>> wayPoints;
    std::vector<float> speeds;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Returns how many enemies took the damage.
    int DoAction();
};
