#pragma once
// The get-in trigger of an enterable car. The hero walking in shows the get-in button and arms it for this
// car: a click opens the environment-car offer when the car is offered for a rewarded video (`isCarEnv`),
// otherwise it gets him in. Entries within 3 s of the last are ignored.
// Choices (both keep a click from doing more than one thing):
// - The click listener is added once per car, not once per entry, and acts only while the hero is inside this
//   car's trigger: one click never opens several popups, and leaving an offered car disarms it.
// - While an offered car has armed the button, the vehicle hand-off's own get-in listener (and that of a
//   plain car's trigger overlapping it) stands aside (`GetInOutVehicleManager::offeredCar`), so the car is had
//   only through the video.
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Collider;
}

class CarID : public engine::MonoBehaviour {
public:
    static constexpr float kRetriggerDelay = 3.0f;

    bool isCarEnv = false;
    int VehicleID = 0;
    bool isTrigger = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    void onTrigggerAgain() { isTrigger = false; }
    void Clicked();
    void Disarm();

    bool inside_ = false;
    bool listenerAdded_ = false;
};
