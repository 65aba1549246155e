#pragma once
// A signal head: red for RedTime, yellow for DelayTime, green for GreenTime, then green blinks off-on-off-on in
// DelayTime steps and the cycle starts again. The waits run in scaled time, so a paused game holds the lamps.
// The lamps are only visual; nothing reads them.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class TrafficLights : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> Red, Yellow, Green;
    float RedTime = 10.0f;
    float GreenTime = 10.0f;
    float DelayTime = 1.0f;

    void Start() override;

    // "red", "yellow", "green" or "off" (a blink step), from the lamps as shown.
    std::string Phase() const;

private:
    engine::Coroutine Cycle();
};
