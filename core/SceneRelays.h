#pragma once
// Relays that turn a component's life moments into scene-bound action lists. Each runs its list in order and
// never looks inside it. Grouped here because each is a few lines and they are used together.
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Runs onEnableEvent when enabled and onDisableEvent when disabled.
class OnEnableDisableRelay : public engine::MonoBehaviour {
public:
    engine::Action<> onEnableEvent;
    engine::Action<> onDisableEvent;

    void OnEnable() override { onEnableEvent.Invoke(); }
    void OnDisable() override { onDisableEvent.Invoke(); }
};

// Runs onEnableEvent once the object has stayed enabled for `delay` s of scaled time (restarted on every enable);
// disabling cancels the pending run and runs onDisableEvent at once.
class OnEnableDisableDelayRelay : public engine::MonoBehaviour {
public:
    int delay = 0;
    engine::Action<> onEnableEvent;
    engine::Action<> onDisableEvent;

    void OnEnable() override;
    void OnDisable() override;
    void AfterDelay();
};

// Runs `Event` when a scene binding calls InvokeEvent.
class InvokeGivenEvent : public engine::MonoBehaviour {
public:
    engine::Action<> Event;

    void InvokeEvent() { Event.Invoke(); }
};

// Activates objectToEnable `wait` s of scaled time after it starts.
class DelayedEnable : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> objectToEnable;
    float wait = 3.0f;

    void Start() override;

private:
    engine::Coroutine EnableLater();
};

// Runs WhenEnable once, when it starts (not on later enables).
class EnableDisable : public engine::MonoBehaviour {
public:
    engine::Action<> WhenEnable;

    void Start() override { WhenEnable.Invoke(); }
};

// Runs the list of each life moment, and offers scene bindings for the time scale, the listener volume and
// pointing the player's navigation arrow at the fifth quest indicator.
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
