/*
 * Forwards a changed radius to a material created on first use, and counts rendered passes.
 */
#include "core/CameraCircleFade.h"

engine::Material& CameraCircleFade::material() {
    if (!_mtl) _mtl = std::make_shared<engine::Material>(kShader);
    return *_mtl;
}

void CameraCircleFade::Update() {
    if (radius == _radius) return;
    material().SetFloat(kRadiusProperty, radius);
    _radius = radius;
}

void CameraCircleFade::OnRenderImage() {
    // Called only to make sure the material exists by the first rendered frame.
    material();
    ++renderedPasses_;
}
