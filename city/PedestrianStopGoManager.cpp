/*
 * The current phase counts down by frame time; at zero stopWalking flips and a new length is drawn
 * from the same range.
 */
#include "city/PedestrianStopGoManager.h"
#include "engine/core/Transform.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void PedestrianStopGoManager::NewPhase() { curWaitTime = engine::Random::Range(timerMin, timerMax); }

void PedestrianStopGoManager::Start() { NewPhase(); }

void PedestrianStopGoManager::Update() {
    curWaitTime -= engine::Time::deltaTime();
    if (curWaitTime > 0.0f) return;
    stopWalking = !stopWalking;
    NewPhase();
}
