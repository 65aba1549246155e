#pragma once
// The traffic package's walking behaviour of a pooled pedestrian: its agent walks to random points of the
// "Pedestrian" area near it, one after another. Disabling it (a kill) stops the walk.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace traffic {

class PedestrianWalker : public engine::MonoBehaviour {
public:
    static constexpr const char* kAreaName = "Pedestrian";

    float wanderRadius = 30.0f;
    float walkSpeed = 1.4f;
    float arriveDistance = 1.0f;
    engine::Ref<engine::NavMeshAgent> agent;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool PickDestination();
};

}  // namespace traffic
