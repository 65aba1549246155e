#pragma once
// Runs the list of each life moment, and offers scene bindings for the time scale, the listener volume and
// pointing the player's navigation arrow at the fifth quest indicator.
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class OnEvent : public engine::MonoBehaviour {
public:
    static constexpr int kArrowIndicatorIndex = 4;

    engine::Action<> start;
    engine::Action<> onEnable;
    engine::Action<> onDisable;
    engine::Action<> onDestroy;

    void Start() override { start.Invoke(); }
    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
    void OnDestroy() override { onDestroy.Invoke(); }

    void TimescaleOne();
    void TimescaleZero();
    void AudiolistenerVolumeOne();
    void AudiolistenerVolumeZero();
    // Activates the player navigation arrow and aims it at navigation indicator 4. A missing arrow or
    // indicator leaves it alone.
    void RenavigatePlayerArrow();
};
