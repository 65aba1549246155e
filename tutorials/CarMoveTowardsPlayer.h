#pragma once
// The fire-shield lesson's car: hidden until its lesson, then shown and eased at the hero (each frame it
// covers clamp(frame time, 0, 1) of the remaining way, so it never overshoots); its destruction ends the step
// 4 s later.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class TrafficCarHealth;

namespace QRV {

class CarMoveTowardsPlayer : public engine::MonoBehaviour {
public:
    bool moveCar = false;
    engine::Ref<engine::GameObject> car;
    engine::Ref<TrafficCarHealth> health;
    engine::Ref<engine::GameObject> player;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SpawnCarAndMoveTowardsPlayer(float delay);
    void CarDestroyed();

private:
    std::uint64_t handler_ = 0;
};

}  // namespace QRV
