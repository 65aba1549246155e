/*
 * Only the renderer is disabled; the object stays active, so its position can still be read.
 */
#include "core/Waypoint.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void Waypoint::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
}
