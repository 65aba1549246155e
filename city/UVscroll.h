#pragma once
// Scrolls the main texture of one of its renderer's materials by game time × speed every frame.
// A material index past the renderer's logs once and the component does nothing.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class UVscroll : public engine::MonoBehaviour {
public:
    int materialId = 0;
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = 0.5f;
    engine::Ref<engine::Renderer> rend;

    void Start() override;
    void Update() override;

private:
    bool valid_ = false;
};
