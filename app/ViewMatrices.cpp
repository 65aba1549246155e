/*
 * Derives from a camera what drawing needs: its matrices and axes, its viewport in whole pixels,
 * and the on-screen size of a bounds. PixelRadius works from the matrices and position that
 * MatricesFor gathers.
 */
#include "app/ViewMatrices.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace app {

ViewMatrices MatricesFor(const engine::Camera& camera) {
    ViewMatrices m;
    m.view = camera.worldToCameraMatrix();
    m.projection = camera.projectionMatrix();
    // The view applies first, then the projection.
    m.viewProjection = m.projection * m.view;
    const engine::Transform& t = camera.transform();
    m.position = t.position();
    m.right = t.right();
    m.up = t.up();
    m.forward = t.forward();
    return m;
}

engine::Rect PixelViewport(const engine::Camera& camera, int width, int height) {
    const engine::Rect r = camera.rect;
    const float x0 = std::clamp(r.x, 0.0f, 1.0f) * static_cast<float>(width);
    const float y0 = std::clamp(r.y, 0.0f, 1.0f) * static_cast<float>(height);
    const float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f) * static_cast<float>(width);
    const float y1 = std::clamp(r.y + r.height, 0.0f, 1.0f) * static_cast<float>(height);
    // Rounds edges, not sizes, so neighbouring viewports meet: on 101 pixels, halves span 0 to 51
    // and 51 to 101.
    return {std::round(x0), std::round(y0), std::max(0.0f, std::round(x1) - std::round(x0)),
            std::max(0.0f, std::round(y1) - std::round(y0))};
}

float PixelRadius(const ViewMatrices& view, bool orthographic, float viewportHeight, const engine::Bounds& bounds) {
    // Row 1 of the projection scales view-space height to clip space: 1/tan(half the field of view), or
    // 1/orthographicSize; half the viewport's pixels span clip space's half height.
    const float pixels = bounds.extents.magnitude() * std::fabs(view.projection(1, 1)) * viewportHeight * 0.5f;
    if (orthographic) return pixels;
    // Radius 1 at distance 10, with scale 1.73 and 1080 pixels, gives about 93. The floor avoids
    // dividing by zero.
    return pixels / std::max(engine::Vector3::Distance(bounds.center, view.position), 0.01f);
}

}  // namespace app
