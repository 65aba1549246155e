#pragma once
// Camera helpers of the hero camera: its near-plane corners at a point, and the culling rays toward them.
//
// Choice: the culling rays ignore trigger colliders (pickups and trigger areas are no walls).
#include "engine/physics/PhysicsTypes.h"
#include "hero/ClipPlanePoints.h"

namespace engine {
class Camera;
}

namespace QRV {

class Extent {
public:
    // With n the near-plane distance, h = tan(fov / 2) * n * (clipPlaneMargin + 1) and w = h * aspect, each
    // corner is pos -/+ right * w -/+ up * h + forward * n, along the camera's own axes.
    static ClipPlanePoints NearClipPlanePoints(const engine::Camera& camera, const engine::Vector3& pos,
                                               float clipPlaneMargin);
    // One ray from `from` toward each corner (lower left, lower right, upper left, upper right), each
    // `distance` long, against `cullingLayer`. The first ray's hit sets cullingDistance, later hits lower it
    // when nearer. True when any ray hit; hitInfo holds the last ray that hit.
    static bool CullingRayCast(const engine::Vector3& from, const ClipPlanePoints& to, engine::RaycastHit& hitInfo,
                               float distance, int cullingLayer, float& cullingDistance);
};

}  // namespace QRV
