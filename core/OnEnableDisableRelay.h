/*
 * Forwards both callbacks straight to public event lists within the same call, keeping nothing in
 * between, so a repeated enable or disable runs its list again.
 */
#pragma once
// Runs onEnableEvent when enabled and onDisableEvent when disabled.
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class OnEnableDisableRelay : public engine::MonoBehaviour {
public:
    engine::Action<> onEnableEvent;
    engine::Action<> onDisableEvent;

    void OnEnable() override { onEnableEvent.Invoke(); }
    void OnDisable() override { onDisableEvent.Invoke(); }
};
