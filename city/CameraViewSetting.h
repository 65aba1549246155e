#pragma once
// How the vehicle camera frames one car: its extra views and the follow view's distance, height and angle.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct CameraViewSetting {
    std::vector<engine::Ref<engine::Transform>> cameraViews;
    float distance = 5.0f;
    float height = 1.0f;
    float Angle = 20.0f;
};
