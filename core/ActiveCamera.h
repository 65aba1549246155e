#pragma once
// Announces the camera that became active: each enable raises activeCameraEvent with its own transform, when
// the event has subscribers.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class ActiveCamera : public engine::MonoBehaviour {
public:
    using ActiveCamDelegate = std::function<void(engine::Transform*)>;
    static inline engine::Event<engine::Transform*> activeCameraEvent;

    void OnEnable() override {
        if (activeCameraEvent.HasSubscribers()) activeCameraEvent.Raise(&transform());
    }
};
