#pragma once
// A circular reveal over a camera's picture. `radius` is written by the tween; each frame a changed radius is
// sent to the material's "_Radius" (only on change, so an idle fade costs nothing). The material is made from
// the "Hidden/Circle" shader on the first update that needs it or the first rendered frame.
//
// The window calls OnRenderImage after the camera renders and masks the picture with the material's shader
// (radius 0 hides all, 1.2 shows the whole screen); headless the state (material, its "_Radius", the passes
// counted) is data that tests and tools read.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

class CameraCircleFade : public engine::MonoBehaviour, public engine::ImageEffect {
public:
    static constexpr const char* kShader = "Hidden/Circle";
    static constexpr const char* kRadiusProperty = "_Radius";

    float radius = 0.0f;
    float _radius = 0.0f;
    std::shared_ptr<engine::Material> _mtl;

    void Update() override;
    // After the camera renders: the source picture goes to the destination through the material.
    void OnRenderImage() override;
    const engine::Material* imageEffectMaterial() const override { return _mtl.get(); }

    int renderedPasses() const { return renderedPasses_; }

private:
    engine::Material& material();
    int renderedPasses_ = 0;
};
