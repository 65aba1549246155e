/*
 * Walks the behaviours on a camera's object, runs each enabled image effect and blends the pass
 * its material asks for over what is already in the viewport. The picture is not read back: the
 * circle shader writes black with varying alpha, and blending does the masking.
 */
#include "app/ScreenEffectPass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace app {
namespace {

// The corners come from gl_VertexID alone: (-1,-1), (3,-1) and (-1,3), one triangle that covers
// the whole view. The draw therefore needs a vertex array bound but no vertex buffer.
const char* const kFullScreenVertex = R"(#version 330 core
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Distance from the centre in units of the half-diagonal, so radius 1 just reaches the corners.
const char* const kCircleFragment = R"(#version 330 core
uniform vec4 uViewport;
uniform float uRadius;
out vec4 outColor;
void main() {
  vec2 halfSize = uViewport.zw * 0.5;
  float d = length(gl_FragCoord.xy - (uViewport.xy + halfSize)) / length(halfSize);
  float outside = smoothstep(uRadius - 0.01, uRadius, d);
  if (uRadius <= 0.0) outside = 1.0;
  outColor = vec4(0.0, 0.0, 0.0, outside);
}
)";

constexpr const char* kCircleShader = "Hidden/Circle";

}  // namespace

ScreenEffectPass::ScreenEffectPass()
    : circle_(gl::MakeProgram("circle", kFullScreenVertex, kCircleFragment)), vao_(gl::MakeVertexArray()) {}

void ScreenEffectPass::Draw(engine::Camera& camera, const engine::Rect& vp) {
    for (engine::MonoBehaviour* behaviour : camera.gameObject().GetComponents<engine::MonoBehaviour>()) {
        auto* effect = dynamic_cast<engine::ImageEffect*>(behaviour);
        if (!effect || !behaviour->isActiveAndEnabled()) continue;
        // The effect runs before its material is read, so values it sets for this frame are the
        // ones drawn.
        effect->OnRenderImage();
        const engine::Material* material = effect->imageEffectMaterial();
        if (!material) continue;
        if (material->shader == kCircleShader) {
            DrawCircle(*material, vp);
        } else if (unknown_.insert(material->shader).second) {
            // insert reports true only for a name not yet in the set, which is what limits the
            // warning to the first meeting.
            engine::Debug::LogWarning("[render] no full-screen pass for the shader \"" + material->shader + "\"");
        }
    }
}

void ScreenEffectPass::DrawCircle(const engine::Material& material, const engine::Rect& vp) {
    if (!circle_) return;
    const GLuint p = circle_.get();
    glUseProgram(p);
    glUniform4f(glGetUniformLocation(p, "uViewport"), vp.x, vp.y, vp.width, vp.height);
    // In an 800 by 600 viewport the half-diagonal is 500 pixels, so a radius of 0.5 stays clear
    // out to 245 pixels and is black from 250.
    glUniform1f(glGetUniformLocation(p, "uRadius"), material.GetFloat("_Radius"));
    // Depth test and culling are still off on return; blending and the vertex array binding are
    // reset below.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace app
