#pragma once
// One side of a pedestrian crossing, a trigger under its manager. It remembers who walks in; one walking in its
// `direction` while it stops is remembered as `pc`.
// Choices: the trigger's `stopWalking` follows its manager's phase every frame, and a pedestrian it remembers
// as `pc` waits (`StopMovingForLengthOfTime`) for the manager's remaining time.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class PedestrianController;
class PedestrianNavigation;
class PedestrianStopGoManager;

class PedestrianStopGoTrigger : public engine::MonoBehaviour {
public:
    std::string pedestrian = "Pedestrian";
    engine::Ref<PedestrianStopGoManager> psgm;
    engine::Ref<PedestrianNavigation> pn;
    engine::Ref<PedestrianController> pc;
    int direction = 0;
    bool stopWalking = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void StopWalking(bool stop) { stopWalking = stop; }
};
