#pragma once
// A full-screen overlay: enabled, the HUD manager hides the gameplay HUD; disabled, it shows it again unless
// `enableGpUIOnDisable` is off.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class DisableGPUIOnEnable : public engine::MonoBehaviour {
public:
    // Raised with true when an overlay opens, false when one closes.
    static inline engine::Event<bool> onDisableGPUIObjectEnabledEvent;

    bool enableGpUIOnDisable = true;

    void OnEnable() override { Raise(true); }
    void OnDisable() override {
        if (enableGpUIOnDisable) Raise(false);
    }

private:
    static void Raise(bool enabled) {
        if (onDisableGPUIObjectEnabledEvent.HasSubscribers()) onDisableGPUIObjectEnabledEvent.Raise(enabled);
    }
};
