#pragma once
// A view into the scene, as data: the window draws through the cameras RenderWorld lists.
//
// Choices worth knowing:
// - Left-handed view space, +Z forward from the camera's transform (its scale is ignored). fieldOfView is
//   vertical, in degrees. The screen size comes from engine::Screen; `rect` is the normalized viewport.
// - Viewport points are 0..1 from the bottom-left, screen points are pixels from the bottom-left; the z of
//   both is the distance in front of the camera along its forward axis (negative behind it).
// - aspect follows the pixel size unless set (SetAspect; ResetAspect goes back to following).
// - projectionMatrix maps this left-handed view space (z forward) to clip space with depth -1..1 at
//   near..far; the window converts it to its own conventions.
// - main() is the first enabled camera on an active object tagged "MainCamera", else the first enabled one
//   (in creation order); allCameras() lists the enabled ones by depth.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
// Extra depth textures a camera renders for effects; the window draws none of them.
enum class DepthTextureMode { None, Depth, DepthNormals };

class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    static Camera* main();
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    int cullingMask = ~0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    float aspect() const;
    void SetAspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_ = 0.0f; }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // True when any part of the box may be inside the view volume and its layer is in the culling mask
    // (the layer test is skipped for layer -1).
    bool CanSee(const Bounds& worldBounds, int layer = -1) const;

private:
    float aspect_ = 0.0f;
};

}  // namespace engine
