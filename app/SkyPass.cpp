/*
 * Paints the sky with a single three-vertex draw that reads no vertex buffers, taking its colours
 * from the render settings and the sun values passed in. It relies on the depth that earlier draws
 * left in the bound framebuffer.
 */
#include "app/SkyPass.h"

#include "app/Shaders.h"
#include "engine/render/RenderSettings.h"

namespace app {

SkyPass::SkyPass()
    : program_(gl::MakeProgram("sky", shaders::kSkyVertex, shaders::kSkyFragment)), vao_(gl::MakeVertexArray()) {}

void SkyPass::Draw(const ViewMatrices& view, const engine::RenderSettingsData& s, const engine::Vector3& towardSun,
                   const engine::Vector3& sunColour) {
    if (!program_) return;
    const GLuint p = program_.get();
    glUseProgram(p);
    const engine::Matrix4x4 inverse = view.viewProjection.inverse();
    glUniformMatrix4fv(glGetUniformLocation(p, "uInverseViewProjection"), 1, GL_FALSE, inverse.m);
    glUniform3f(glGetUniformLocation(p, "uCameraPosition"), view.position.x, view.position.y, view.position.z);
    const engine::Color sky = s.skyboxColor;
    glUniform3f(glGetUniformLocation(p, "uSkyColor"), sky.r, sky.g, sky.b);
    // Without fog the horizon is the sky colour moved 45% towards white: a red of 0.2 becomes 0.2
    // + 0.8 * 0.45 = 0.56.
    const engine::Color horizon = s.fog ? s.fogColor : engine::Color::Lerp(sky, engine::Color::white, 0.45f);
    glUniform3f(glGetUniformLocation(p, "uHorizonColor"), horizon.r, horizon.g, horizon.b);
    glUniform3f(glGetUniformLocation(p, "uSunDirection"), towardSun.x, towardSun.y, towardSun.z);
    glUniform3f(glGetUniformLocation(p, "uSunColor"), sunColour.x, sunColour.y, sunColour.z);
    glEnable(GL_DEPTH_TEST);
    // Depth at the far plane equals the cleared value, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Later passes get depth writes and GL_LESS back; culling and blending stay off.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace app
