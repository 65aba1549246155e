/*
 * Turns a held pointer into a world point by a camera ray and places a new cube there. Each call
 * that hits makes another cube, so calling it repeatedly while the button is held leaves several.
 */
#include "city/CreatingWayPointSystem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"

engine::GameObject* CreatingWayPointSystem(const engine::Camera& camera, const engine::Vector2& pointer,
                                           bool primaryHeld) {
    if (!primaryHeld) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera.ScreenPointToRay(engine::Vector3(pointer.x, pointer.y, 0.0f)), hit))
        return nullptr;
    engine::GameObject* marker = engine::CreatePrimitive(engine::PrimitiveType::Cube, "WaypointMarker");
    marker->transform().SetPosition(hit.point);
    return marker;
}
