#pragma once
// A pedestrian crossing's red and green: phases of a random 10 to 30 s, `stopWalking` true while people wait.
#include "engine/core/MonoBehaviour.h"

class PedestrianStopGoManager : public engine::MonoBehaviour {
public:
    float timerMin = 10.0f, timerMax = 30.0f;
    float curWaitTime = 0.0f;
    bool stopWalking = false;

    void Start() override;
    void Update() override;
    float GetCurWaitTime() const { return curWaitTime; }
    bool GetStopWalking() const { return stopWalking; }

private:
    void NewPhase();
};
