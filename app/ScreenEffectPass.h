#pragma once
// Full-screen passes over a camera's picture, asked for by the camera's image-effect components. Known shaders:
// "Hidden/Circle", which keeps a circle of radius "_Radius" round the centre (1 reaches the corners) and turns
// the rest black. A material naming another shader is skipped with one log line per shader name.
#include <set>
#include <string>

#include "app/GlHandle.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace app {

class ScreenEffectPass {
public:
    ScreenEffectPass();
    // Runs every enabled image effect on the camera's object, in component order, over the viewport `vp`.
    void Draw(engine::Camera& camera, const engine::Rect& vp);

private:
    void DrawCircle(const engine::Material& material, const engine::Rect& vp);
    gl::Handle circle_;
    gl::Handle vao_;
    std::set<std::string> unknown_;
};

}  // namespace app
