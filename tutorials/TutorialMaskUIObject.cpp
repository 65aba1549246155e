/*
 * Turns enabling and disabling of this object into requests to the shared mask, passing itself and
 * its message; with no mask present a request is dropped.
 */
#include "tutorials/TutorialMaskUIObject.h"

#include "tutorials/TutorialMaskScript.h"

void TutorialMaskUIObject::Awake() { originalParent = transform().parent(); }

void TutorialMaskUIObject::OnEnable() { StartCoroutine("MaskLater", MaskLater()); }

engine::Coroutine TutorialMaskUIObject::MaskLater() {
    co_await engine::WaitForSecondsRealtime(kMaskDelay);
    // Looked up after the wait, so a mask that appears during the delay is still found.
    if (TutorialMaskScript* mask = TutorialMaskScript::instance.get()) mask->EnableMask(this, true, message);
}

void TutorialMaskUIObject::OnDisable() {
    if (!disableMaskOnDisable) return;
    if (TutorialMaskScript* mask = TutorialMaskScript::instance.get()) mask->EnableMask(this, false, message);
}
