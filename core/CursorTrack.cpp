/*
 * Casts a ray through the pointer every frame and poses the gun from it, doing nothing without a
 * main camera or a gun.
 */
#include "core/CursorTrack.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

void CursorTrack::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !gun) return;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
    // Set before the raycast, so on a miss the gun still follows the pointer and keeps its last
    // rotation.
    gun->SetPosition(ray.origin);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, camRayLength)) return;
    const engine::Vector3 along = hit.point - ray.origin;
    // A hit at the ray's origin gives a zero vector, which has no direction to look along.
    if (along.sqrMagnitude() > 0.0f) gun->SetRotation(engine::Quaternion::LookRotation(along));
}
