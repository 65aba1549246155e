/*
 * Being enabled announces a focus, and after focusTime seconds DisableFocus announces its end and
 * runs the optional follow-ups. One static event serves all instances, so it carries the object
 * concerned.
 */
#include "hero/FocusableObject.h"

#include "core/UIManager.h"
#include "engine/math/Quaternion.h"
#include "hero/PlayerManager.h"

void FocusableObject::OnEnable() {
    focusableObjectActivatedEvent.Raise(this, true);
    if (disableMapCanvas && UIManager::instance) UIManager::instance->EnableMapCanvas(false);
    ENGINE_INVOKE(DisableFocus, focusTime);
}

void FocusableObject::DisableFocus() {
    if (disableMapCanvas && UIManager::instance) UIManager::instance->EnableMapCanvas(true);
    focusableObjectActivatedEvent.Raise(this, false);
    if (invokeEventOnFocusDisabled) eventToInvokeOnFocusDisabled.Invoke();
    if (resetPlayerRotationAfterFocus && playerTargetToLookAt) UpdateRobotRotation();
}

void FocusableObject::UpdateRobotRotation() {
    PlayerManager* players = PlayerManager::instance.get();
    if (!players || !players->robot || !playerTargetToLookAt) return;
    engine::Transform& hero = players->robot->transform();
    engine::Vector3 along = playerTargetToLookAt->position() - hero.position();
    // Without the height he turns only about the vertical axis; a target right above him gives no
    // direction and no turn.
    along.y = 0.0f;
    if (along.sqrMagnitude() > 1e-6f) hero.SetRotation(engine::Quaternion::LookRotation(along));
    // Comes after the turn, and also runs when no turn was made.
    players->LockCameraToPlayer();
}
