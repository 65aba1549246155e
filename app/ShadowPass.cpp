/*
 * Fits an orthographic view over the area ahead of the camera and prepares a depth-only
 * framebuffer to draw it into. FitLightView builds the world-to-clip matrix, Reaches tests bounds
 * against that same matrix, and Begin hands it to the depth program. Casters are drawn between a
 * Begin that returned true and End. The texture lives on between frames and is rebuilt only when
 * the clamped resolution changes.
 */
#include "app/ShadowPass.h"

#include <cmath>

#include "app/Shaders.h"
#include "engine/core/Log.h"

namespace app {

using engine::Vector3;

namespace {
constexpr float kSunSideDepth = 300.0f;
}

// Treats the box as its bounding sphere, so it may accept a box that just misses the square but
// does not drop one that overlaps it. With radius 40 and an extents length of 4, reach is 0.1 and
// centres up to 44 m off axis pass.
bool LightView::Reaches(const engine::Bounds& b) const {
    // Rows 0 and 1 of the matrix are the light's right and up axes over the radius.
    const float x = matrix[0] * b.center.x + matrix[4] * b.center.y + matrix[8] * b.center.z + matrix[12];
    const float y = matrix[1] * b.center.x + matrix[5] * b.center.y + matrix[9] * b.center.z + matrix[13];
    const float reach = b.extents.magnitude() / radius;
    return std::fabs(x) <= 1.0f + reach && std::fabs(y) <= 1.0f + reach;
}

LightView FitLightView(const Vector3& cameraPosition, const Vector3& cameraForward, const Vector3& toward,
                       float shadowDistance, int resolution) {
    LightView v;
    const Vector3 f = toward.normalized();
    // Within about 8 degrees of vertical the light is almost parallel to the y axis and the cross
    // product would shrink towards zero, so the x axis takes over.
    const Vector3 helper = std::fabs(f.y) > 0.99f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    const Vector3 r = Vector3::Cross(helper, f).normalized();
    const Vector3 u = Vector3::Cross(f, r);
    v.radius = std::fmax(shadowDistance * 0.5f, 1.0f);
    Vector3 c = cameraPosition + cameraForward * v.radius;
    // Snap across the light's view to whole texels.
    const float texelMetres = 2.0f * v.radius / static_cast<float>(std::max(resolution, 1));
    // With radius 40 and 2048 texels a texel is 80 / 2048 = 0.039 m, so 10.01 m is 256.26 texels
    // and snaps to 10.0 m.
    const float cr = std::round(Vector3::Dot(c, r) / texelMetres) * texelMetres;
    const float cu = std::round(Vector3::Dot(c, u) / texelMetres) * texelMetres;
    const float cf = Vector3::Dot(c, f);
    v.center = r * cr + u * cu + f * cf;
    v.texel = 1.0f / static_cast<float>(std::max(resolution, 1));
    // Depth spans the sun's side (kSunSideDepth) to the far side of the square.
    const float nearF = cf - kSunSideDepth, farF = cf + v.radius * 1.5f;
    const float dz = 2.0f / (farF - nearF);
    // The third row maps nearF to -1 and farF to 1.
    const float rows[3][4] = {{r.x / v.radius, r.y / v.radius, r.z / v.radius, -cr / v.radius},
                              {u.x / v.radius, u.y / v.radius, u.z / v.radius, -cu / v.radius},
                              {f.x * dz, f.y * dz, f.z * dz, -nearF * dz - 1.0f}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) v.matrix[col * 4 + row] = rows[row][col];
    v.matrix[15] = 1.0f;
    return v;
}

ShadowPass::ShadowPass() : program_(gl::MakeProgram("shadow", shaders::kShadowVertex, shaders::kShadowFragment)) {}

ShadowPass::~ShadowPass() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

bool ShadowPass::Begin(int resolution, const LightView& view) {
    if (broken_ || !program_) return false;
    resolution = resolution < 256 ? 256 : resolution > 4096 ? 4096 : resolution;
    if (size_ != resolution) {
        if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
        texture_ = gl::MakeTexture();
        glBindTexture(GL_TEXTURE_2D, texture_.get());
        // 16 bits: half the memory each of the receivers' look-ups reads, and its step (a 65536th of the depth
        // span) is far below the bias of a texel and a half.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, resolution, resolution, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampling then yields the result of the comparison, 1 where the reference depth is no
        // farther than the stored one, not the raw depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.get(), 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            engine::Debug::LogWarning("[render] the shadow map's framebuffer is incomplete; drawing without shadows");
            // Latched, so later calls return false at once instead of retrying and logging again.
            broken_ = true;
            return false;
        }
        size_ = resolution;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // glClear obeys both the scissor box and the depth mask, so they are set before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(program_.get());
    glUniformMatrix4fv(glGetUniformLocation(program_.get(), "uLightViewProjection"), 1, GL_FALSE, view.matrix);
    return true;
}

// Only the framebuffer binding is put back; viewport, cull, blend and program stay as Begin left
// them, so the next pass sets its own.
void ShadowPass::End() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace app
