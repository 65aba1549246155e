/*
 * Each frame undoes the last highlight, then casts a ray along the camera's view and widens the
 * outline it finds. tempVar is the outline to undo next frame, while previous is the one that last
 * sounded, so holding the aim on a target stays silent.
 */
#include "sidegame/OutlineEnableDisableScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {
// Climbs from the hit object towards the root, so a collider on a child part finds its character's
// outline; the nearest one wins.
outline::Outline* OutlineOn(engine::Transform* t) {
    for (; t; t = t->parent())
        if (auto* o = t->gameObject().GetComponent<outline::Outline>()) return o;
    return nullptr;
}
}  // namespace

void OutlineEnableDisableScript::Update() {
    // Comes before the zoom check so that zooming out also removes the highlight.
    if (tempVar) {
        tempVar->OutlineWidth = tempVar->normalWidth;
        tempVar = nullptr;
    }
    engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
    if (!cam || cam->fieldOfView >= kZoomedBelowFov) return;
    engine::RaycastHit hit;
    const engine::Transform& view = cam->transform();
    outline::Outline* found = nullptr;
    if (engine::Physics::Raycast(view.position(), view.forward(), hit, kRayLength) && hit.collider) {
        const engine::GameObject& go = hit.collider->gameObject();
        if (go.CompareTag("Enemy") || go.CompareTag("Head")) found = OutlineOn(&hit.collider->transform());
    }
    if (found) {
        found->OutlineWidth = found->highlightedWidth;
        tempVar = found;
        if (found != previous.get()) {
            if (audS) audS->Play();
            ++sounds_;
            previous = found;
        }
    } else {
        previous = nullptr;
    }
}
