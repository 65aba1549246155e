#pragma once
// The city's way into the zombie mode: shows the hand-off panel when a count ends with no quest running, and
// `LoadSeretMode` (the panel's and the play buttons' click) loads "ZombieMode" behind the loading screen,
// remembering the game mode to come back to and marking the mode as played.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "sidegame/TimeClass.h"

class StartSecretModeOnTimerComplete : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::GameObject> takingToSecretModePanel;

    void OnEnable() override;
    void OnDisable() override;

    void UpdateText(const TimeClass& timeClass, bool isCalculatingTime);
    void LoadSeretMode();

private:
    engine::Subscription timeSub_;
};
