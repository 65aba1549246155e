#pragma once
// A walker that loops over the child points of `path` (all depths, hierarchy order) at `speed`. A point counts
// as reached within 0.3 units. The step is scaled by speed × frame time twice, as the designers tuned it.
// An empty path does nothing (logged once when it starts).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PedestrianAI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> path;
    float speed = 0.0f;
    bool personCrossing = false;  // not read
    std::vector<engine::Ref<engine::Transform>> nodes;
    int currentNode = 0;
    engine::Ref<engine::GameObject> currentCW;  // not read

    void Start() override;
    void Update() override;
};
