#pragma once
// Starts the level once its object is shown: every cut-scene stops, its camera comes on and play begins.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

class TimeScriptToCompleteLevel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> cam;

    void OnEnable() override;
};
