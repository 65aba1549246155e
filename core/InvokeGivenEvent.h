#pragma once
// Runs `Event` when a scene binding calls InvokeEvent.
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class InvokeGivenEvent : public engine::MonoBehaviour {
public:
    engine::Action<> Event;

    void InvokeEvent() { Event.Invoke(); }
};
