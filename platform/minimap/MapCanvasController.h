#pragma once
// Stand-in of the minimap package's canvas controller: the minimap draws the player marker at
// `playerTransform`. The static `instance` is the first controller that wakes.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace platform::minimap {

class MapCanvasController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<MapCanvasController> instance;

    engine::Ref<engine::Transform> playerTransform;

    void Awake() override {
        if (!instance) instance = this;
    }
};

}  // namespace platform::minimap
