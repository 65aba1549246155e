/*
 * While enabled, it turns each focus event into targets and an on or off state for the virtual
 * camera.
 */
#include "hero/FocusTheCameraOnFocusableObject.h"

#include "engine/core/GameObject.h"
#include "hero/FocusableObject.h"

void FocusTheCameraOnFocusableObject::OnEnable() {
    focus_ = FocusableObject::focusableObjectActivatedEvent.Subscribe(
        this, [this](FocusableObject* obj, bool enable) { UpdateCameraFocus(obj, enable); });
}

void FocusTheCameraOnFocusableObject::OnDisable() { focus_.Reset(); }

void FocusTheCameraOnFocusableObject::UpdateCameraFocus(FocusableObject* focusableObj, bool enableFocus) {
    UpdateCamFocusRoutine(focusableObj, enableFocus);
}

void FocusTheCameraOnFocusableObject::UpdateCamFocusRoutine(FocusableObject* obj, bool enableFocus) {
    if (!virtualCam) return;
    // A null object leaves the earlier targets in place, but the camera is still switched.
    if (obj) {
        virtualCam->lookAt = obj->useSeperateTargetForLookAt ? obj->lookatObjectTransform : obj->focusObjectTransform;
        virtualCam->follow = obj->focusObjectTransform;
    }
    // Switched last, so the camera comes on with its new targets already set.
    virtualCam->gameObject().SetActive(enableFocus);
}
