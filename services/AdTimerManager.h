#pragma once
// An ad break after a stretch of play: the timer counts game time (so it stands still while the game is
// paused), and once it reaches the layer's `AdBreakTimer`, the time gap allows an interstitial and one is
// ready, the game freezes and mutes under a 3-2-1 countdown in real time and the interstitial is asked for.
// A refused ad counts like a shown one: the timer starts again from 0.
//
// Choice recorded here: disabled during the countdown, it gives the game its time scale and sound back.
// Beside the scene's own ad break: both count only unfrozen play, so neither grows under the other's freeze;
// a check that finds the game frozen (a break opened in the same frame) waits for the next one.
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class AdTimerManager : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> adCountdownUI;
    engine::Ref<engine::ui::Text> countdownText;
    float timer = 0.0f;
    bool isCountingDown = false;
    int interstitialCount = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowInterstitial();

private:
    engine::Coroutine CheckLoop();
    engine::Coroutine Countdown();
    engine::CoroutineHandle check_, countdown_;
    bool started_ = false;
};
