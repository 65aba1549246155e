#pragma once
// A police-car spawn point. A car spawned here keeps the point taken for 5 s.
#include "engine/core/MonoBehaviour.h"

class ZelmarWayPoint : public engine::MonoBehaviour {
public:
    static constexpr float kOccupiedSeconds = 5.0f;
    bool occupied = false;

    void SetOccupied() {
        occupied = true;
        CancelInvoke("UnOccupy");
        Invoke("UnOccupy", kOccupiedSeconds, [this] { occupied = false; });
    }
};
