#pragma once
// A dialogue that stops the game while it is read: time scale 0 when it shows, and after 3.5 s of real time it
// hides itself and lets the game run again.
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

class SecretModeAfterQuestPanel : public engine::MonoBehaviour {
public:
    static constexpr float kShowSeconds = 3.5f;

    void OnEnable() override;

private:
    engine::Coroutine HideAfterReading();
};
