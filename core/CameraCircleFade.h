#pragma once
// A circular reveal over a camera's picture. `radius` is written by the tween; each frame a changed radius is
// sent to the material's "_Radius" (only on change, so an idle fade costs nothing). The material is made from
// the "Hidden/Circle" shader on the first update that needs it or the first rendered frame.
//
// The window does not run full-screen passes after a camera yet: OnRenderImage is the hook it will call, and
// until then the fade's state (material, its "_Radius", the passes counted) is data that tests and tools read.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Material.h"

class CameraCircleFade : public engine::MonoBehaviour {
public:
    static constexpr const char* kShader = "Hidden/Circle";
    static constexpr const char* kRadiusProperty = "_Radius";

    float radius = 0.0f;
    float _radius = 0.0f;
    std::shared_ptr<engine::Material> _mtl;

    void Update() override;
    // After the camera renders: the source picture goes to the destination through the material.
    void OnRenderImage();

    int renderedPasses() const { return renderedPasses_; }

private:
    engine::Material& material();
    int renderedPasses_ = 0;
};
