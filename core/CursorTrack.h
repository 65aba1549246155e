#pragma once
// Aims `gun` at the pointer: the gun sits at the origin of the main camera's ray through the pointer and, when
// the ray hits a collider within `camRayLength`, turns to look along the way to the hit point.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CursorTrack : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> gun;
    float camRayLength = 100.0f;

    void Update() override;
};
