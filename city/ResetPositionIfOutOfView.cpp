/*
 * Remembers a prop's standing pose and, once ResetPos starts the polling, restores it when the
 * player is far off and not looking.
 */
#include "city/ResetPositionIfOutOfView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/PlayerManager.h"

void ResetPositionIfOutOfView::Awake() {
    m_Pos = transform().localPosition();
    m_Rot = transform().localEulerAngles();
    if (!m_RB) m_RB = gameObject().GetComponent<engine::Rigidbody>();
    if (auto* c = gameObject().GetComponent<engine::Collider>()) m_wasTrigger = c->isTrigger();
}

void ResetPositionIfOutOfView::ResetPos() {
    // A second knock restarts the 1 s wait rather than adding another repeating check.
    CancelInvoke("CheckReset");
    ENGINE_INVOKE_REPEATING(CheckReset, 1.0f, 1.0f);
}

void ResetPositionIfOutOfView::CheckReset() {
    PlayerManager* players = PlayerManager::instance.get();
    if (!players || !players->currentPlayer) return;
    const engine::Vector3 here = transform().position();
    if ((players->currentPlayer->position() - here).magnitude() <= kResetDistance) return;
    // With no camera, distance alone decides.
    if (engine::Camera* camera = players->activeCamera.get()) {
        const engine::Vector3 v = camera->WorldToViewportPoint(here);
        // Viewport x and y run 0 to 1 across the screen and z is depth: (0.5, 0.5, -10) lies
        // behind the camera, so it counts as unseen.
        if (v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f) return;
    }
    transform().SetLocalPosition(m_Pos);
    transform().SetLocalEulerAngles(m_Rot);
    // Kinematic, so the prop stands still until something frees it.
    if (m_RB) m_RB->SetIsKinematic(true);
    if (m_wasTrigger)
        if (auto* c = gameObject().GetComponent<engine::Collider>()) c->SetIsTrigger(true);
    collided = false;
    CancelInvoke("CheckReset");
}
