/*
 * Two stateless steps for finding what stands between a point and the camera's view: one builds
 * the near-plane corners at a given position, the other casts a ray at each corner and reports the
 * shortest hit distance. The corners pass between them as a ClipPlanePoints.
 */
#include "hero/Extent.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace QRV {

ClipPlanePoints Extent::NearClipPlanePoints(const engine::Camera& camera, const engine::Vector3& pos,
                                            float clipPlaneMargin) {
    const engine::Transform& t = camera.transform();
    const float n = camera.nearClipPlane;
    // Half the view angle gives half the plane's height: 60 degrees, n = 0.3 and margin 0 give h =
    // 0.577 * 0.3 = 0.173, and an aspect of 2 makes w 0.346.
    const float h = std::tan(camera.fieldOfView * engine::Mathf::Deg2Rad / 2.0f) * n * (clipPlaneMargin + 1.0f);
    const float w = h * camera.aspect();
    const engine::Vector3 right = t.right() * w;
    const engine::Vector3 up = t.up() * h;
    const engine::Vector3 ahead = pos + t.forward() * n;
    ClipPlanePoints p;
    p.LowerLeft = ahead - right - up;
    p.LowerRight = ahead + right - up;
    p.UpperLeft = ahead - right + up;
    p.UpperRight = ahead + right + up;
    return p;
}

bool Extent::CullingRayCast(const engine::Vector3& from, const ClipPlanePoints& to, engine::RaycastHit& hitInfo,
                            float distance, int cullingLayer, float& cullingDistance) {
    bool any = false;
    bool first = true;
    for (const engine::Vector3& corner : {to.LowerLeft, to.LowerRight, to.UpperLeft, to.UpperRight}) {
        engine::RaycastHit hit;
        const bool hitThis = engine::Physics::Raycast(from, (corner - from).normalized(), hit, distance, cullingLayer,
                                                      engine::QueryTriggerInteraction::Ignore);
        if (hitThis) {
            // Hits at 4, 2.5 and 3 leave 2.5. When the first ray misses, later hits are compared
            // with the value the caller passed in, so it must be set beforehand.
            if (first || hit.distance < cullingDistance) cullingDistance = hit.distance;
            hitInfo = hit;
            any = true;
        }
        first = false;
    }
    return any;
}

}  // namespace QRV
