#pragma once
// Pins the rigid body on its object: kinematic from the first frame, and again 5 s (scaled) later in case
// something cleared it meanwhile.
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

class IsKinematicTrue : public engine::MonoBehaviour {
public:
    static constexpr float kRecheckSeconds = 5.0f;

    void Start() override;
    engine::Coroutine Wfs();

private:
    void Pin();
};
