/*
 * Registers cameras with the render world, converts points between world, viewport and screen
 * space, and answers the matrices and the visibility test for the same lens. A world point is
 * turned into camera-local space, scaled to -1..1 and then shifted to 0..1; the way back undoes
 * those steps in reverse order. Results are worked out from the current fields and transform on
 * each call, so there is nothing to refresh after a change. Perspective points, rays, projection
 * and culling share one focal scale and aspect, and must keep doing so to agree with each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/MouseEvents.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

// 1 / tan(fov / 2): view-space y at depth z maps to ndc y = y * f / z.
float FocalScale(float fieldOfView) {
    // The clamp keeps the half angle between 0.005 and 89.5 degrees, where the tangent is positive
    // and finite. A field of view of 60 gives 1 / tan(30) = 1.732.
    const float half = Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad;
    return 1.0f / std::tan(half);
}

// Keeps a divisor away from zero without changing its sign, so a point just behind the camera
// still counts as behind; exactly zero counts as in front.
float SafeDepth(float z) {
    if (std::fabs(z) >= 1e-6f) return z;
    return z < 0.0f ? -1e-6f : 1e-6f;
}

}  // namespace

// A camera is listed from construction to destruction, enabled or not, which is why main() and
// allCameras() test isActiveAndEnabled themselves.
Camera::Camera() {
    RenderWorld::Get().Add(*this);
    // Presses reach colliders through the cameras, so the routing starts with the first.
    if (Engine::Exists()) Engine::Current().Service<MouseEvents>();
}

Camera::~Camera() {
    // Find can answer null, and then there is no list to leave.
    if (RenderWorld* world = RenderWorld::Find()) world->Remove(*this);
}

Camera* Camera::main() {
    RenderWorld* world = RenderWorld::Find();
    if (!world) return nullptr;
    Camera* first = nullptr;
    // One pass serves both rules: a tagged camera wins at once, while the first untagged one is
    // only remembered until the list ends.
    for (Camera* c : world->cameras()) {
        if (!c->isActiveAndEnabled() || c->GetComponent<CameraTarget>()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (RenderWorld* world = RenderWorld::Find())
        for (Camera* c : world->cameras())
            if (c->isActiveAndEnabled()) out.push_back(c);
    // Lower depth comes first; the stable sort keeps cameras of equal depth in list order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::pixelWidth() const {
    if (const auto* target = GetComponent<CameraTarget>()) return std::max(1, target->width);
    // At least one pixel, even for an empty rect, because aspect() and ScreenToViewportPoint
    // divide by these sizes.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(Screen::width()) * rect.width)));
}

int Camera::pixelHeight() const {
    if (const auto* target = GetComponent<CameraTarget>()) return std::max(1, target->height);
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(Screen::height()) * rect.height)));
}

float Camera::aspect() const {
    // Zero or a negative value means "follow the pixels": 1920 x 1080 then gives 1.778.
    if (aspect_ > 0.0f) return aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float nx = 0.0f;
    float ny = 0.0f;
    if (orthographic) {
        nx = local.x / (orthographicSize * aspect());
        ny = local.y / orthographicSize;
    } else {
        const float f = FocalScale(fieldOfView);
        // Only the divisor is adjusted; the returned z stays the true depth. With a field of view
        // of 60, local y 1 at depth 2 gives 1.732 / 2 = 0.866, so viewport y is 0.933. Behind the
        // camera the negative divisor mirrors x and y, so check the sign of z before using them.
        const float z = SafeDepth(local.z);
        nx = local.x * f / (aspect() * z);
        ny = local.y * f / z;
    }
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, viewport.z};
    } else {
        const float f = FocalScale(fieldOfView);
        // Undoes the perspective division by multiplying with the depth: viewport y 0.933 at z 2
        // returns to local y 1. At z 0 every viewport point lands on the camera's position.
        local = {nx * viewport.z * aspect() / f, ny * viewport.z / f, viewport.z};
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const float x0 = rect.x * static_cast<float>(Screen::width());
    const float y0 = rect.y * static_cast<float>(Screen::height());
    return {x0 + viewport.x * static_cast<float>(pixelWidth()), y0 + viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const float x0 = rect.x * static_cast<float>(Screen::width());
    const float y0 = rect.y * static_cast<float>(Screen::height());
    // Exact inverse of ViewportToScreenPoint as long as both use the same offset and the same
    // rounded pixel size.
    return {(screen.x - x0) / static_cast<float>(pixelWidth()), (screen.y - y0) / static_cast<float>(pixelHeight()),
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform().forward());
    // Perspective rays fan out from the camera's position but start on the near plane, so
    // nearClipPlane must not be 0 here or the direction has no length. Orthographic rays all run
    // parallel to the forward axis.
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float n = nearClipPlane;
    const float fa = farClipPlane;
    Matrix4x4 m = Matrix4x4::zero;
    if (orthographic) {
        m(0, 0) = 1.0f / (orthographicSize * aspect());
        m(1, 1) = 1.0f / orthographicSize;
        // Maps near to -1 and far to 1 linearly, so the two planes must differ.
        m(2, 2) = 2.0f / (fa - n);
        m(2, 3) = -(fa + n) / (fa - n);
        m(3, 3) = 1.0f;
        return m;
    }
    const float f = FocalScale(fieldOfView);
    m(0, 0) = f / aspect();
    m(1, 1) = f;
    m(2, 2) = (fa + n) / (fa - n);
    m(2, 3) = -2.0f * fa * n / (fa - n);
    // Copies view depth into w, and the later division by w makes the perspective. With near 1 and
    // far 3 the depth row is 2z - 3: z 1 gives -1 / 1 = -1 and z 3 gives 3 / 3 = 1.
    m(3, 2) = 1.0f;
    return m;
}

bool Camera::CanSee(const Bounds& worldBounds, int layer) const {
    // The range test also keeps the shift within the mask's 32 bits; a layer outside 0..31 is not
    // filtered.
    if (layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) == 0) return false;
    const Transform& t = transform();
    const Quaternion inverse = Quaternion::Inverse(t.rotation());
    const Vector3 origin = t.position();
    const Vector3 lo = worldBounds.min();
    const Vector3 hi = worldBounds.max();
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the high or low side per axis: i = 5 takes hi.x, lo.y,
        // hi.z.
        const Vector3 c{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        corners[i] = inverse * (c - origin);
    }
    const float f = FocalScale(fieldOfView);
    const float tanY = 1.0f / f;
    const float tanX = aspect() / f;
    // Each plane as a signed test "outside when > 0"; the box is culled when all corners are outside one.
    const auto allOutside = [&](auto outside) {
        // A single corner on the inner side of a plane is enough to keep the box. A box near an
        // edge of the volume may therefore pass while lying outside it, but a visible one is not
        // culled.
        for (const Vector3& c : corners)
            if (!outside(c)) return false;
        return true;
    };
    if (allOutside([&](const Vector3& c) { return c.z < nearClipPlane; })) return false;
    if (allOutside([&](const Vector3& c) { return c.z > farClipPlane; })) return false;
    if (orthographic) {
        // A negative size mirrors the view; the volume is the same box.
        const float hy = std::fabs(orthographicSize);
        const float hx = hy * aspect();
        if (allOutside([&](const Vector3& c) { return c.x > hx; })) return false;
        if (allOutside([&](const Vector3& c) { return c.x < -hx; })) return false;
        if (allOutside([&](const Vector3& c) { return c.y > hy; })) return false;
        if (allOutside([&](const Vector3& c) { return c.y < -hy; })) return false;
        return true;
    }
    // The side limits widen with each corner's own depth: with tanX 0.577 a corner at depth 10 is
    // outside beyond x 5.77.
    if (allOutside([&](const Vector3& c) { return c.x > c.z * tanX; })) return false;
    if (allOutside([&](const Vector3& c) { return c.x < -c.z * tanX; })) return false;
    if (allOutside([&](const Vector3& c) { return c.y > c.z * tanY; })) return false;
    if (allOutside([&](const Vector3& c) { return c.y < -c.z * tanY; })) return false;
    return true;
}

}  // namespace engine
