#pragma once
// The sun's shadow map: a depth texture drawn from the first shadow-casting directional light, covering a
// square of QualitySettings::shadowDistance around the point that far ahead of the camera's half way.
//
// Choices worth knowing:
// - Orthographic, 300 m deep on the sun's side, so roofs and towers between the sun and the view still cast.
// - The square's centre snaps to whole texels in the light's view, so shadow edges hold still as the camera
//   moves instead of crawling.
// - Casters are the opaque meshes whose renderer casts shadows (ShadowCastingMode not Off) and whose bounds
//   reach the square; culling is off in the depth pass so open and closed meshes both cast.
// - The receiving side samples it 4 times (hardware-compared, bilinear), with a slope-scaled bias, on faces
//   turned towards the sun and inside the map only.
#include <epoxy/gl.h>

#include "app/GlHandle.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace app {

struct LightView {
    float matrix[16] = {};  // world to the map's clip space, column-major as GL takes it
    engine::Vector3 center;
    float radius = 0.0f;
    float texel = 0.0f;  // one texel in map units (0..1)

    // Whether a box can throw a shadow into the square (a test across the light's view only).
    bool Reaches(const engine::Bounds& bounds) const;
};

// `toward` is the direction the light shines in (the light's forward).
LightView FitLightView(const engine::Vector3& cameraPosition, const engine::Vector3& cameraForward,
                       const engine::Vector3& toward, float shadowDistance, int resolution);

class ShadowPass {
public:
    ShadowPass();
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // Binds the map (resized to `resolution`) and the depth program; false when GL refused them.
    bool Begin(int resolution, const LightView& view);
    void End();
    GLuint texture() const { return texture_.get(); }

private:
    gl::Handle program_;
    gl::Handle texture_;
    GLuint framebuffer_ = 0;
    int size_ = 0;
    bool broken_ = false;
};

}  // namespace app
