#pragma once
// The camera as OpenGL needs it. The engine's view space is left-handed (+Z forward) and its projection already
// maps it to a clip space with depth -1..1 that OpenGL accepts, so the seam is a product plus the facing rule:
// the engine's front faces wind clockwise on screen (glFrontFace(GL_CW)).
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace app {

struct ViewMatrices {
    engine::Matrix4x4 view;
    engine::Matrix4x4 projection;
    engine::Matrix4x4 viewProjection;
    engine::Vector3 position;
    engine::Vector3 right;
    engine::Vector3 up;
    engine::Vector3 forward;
};

ViewMatrices MatricesFor(const engine::Camera& camera);
// The camera's viewport in pixels of a drawable of this size: x, y from the bottom left, width, height.
engine::Rect PixelViewport(const engine::Camera& camera, int width, int height);
// Pixels the radius of `bounds` (half its diagonal) spans on a viewport `viewportHeight` pixels tall, seen
// from the middle of the view at the distance of its centre: the size that picks how finely a mesh is drawn.
float PixelRadius(const ViewMatrices& view, bool orthographic, float viewportHeight, const engine::Bounds& bounds);

}  // namespace app
