/*
 * Finds or adds the fade component on a camera's object and runs a value tween on its radius; the
 * component's own update then passes that radius to the material.
 */
#include "core/CameraExtension.h"

#include "core/CameraCircleFade.h"
#include "core/ValueTweenExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

CameraCircleFade* CameraExtension::camFade(engine::Camera& camera) {
    engine::GameObject& go = camera.gameObject();
    if (auto* fade = go.GetComponent<CameraCircleFade>()) return fade;
    return go.AddComponent<CameraCircleFade>();
}

void CameraExtension::FadeIn(engine::Camera& camera, float duration, Easing::Type easing) {
    CameraCircleFade* fade = camFade(camera);
    engine::Ref<CameraCircleFade> ref(fade);
    ValueTweenExtension::Tween(*fade, 0.0f, kFullRadius, duration,
                               [ref](float value) {
                                   // The reference is tested on each step, so a fade destroyed
                                   // during the tween is not written to.
                                   if (ref) ref->radius = value;
                               },
                               easing);
}
