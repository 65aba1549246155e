#pragma once
// Camera helpers for the circular reveal.
#include "core/Easing.h"

namespace engine {
class Camera;
}
class CameraCircleFade;

class CameraExtension {
public:
    static constexpr float kFullRadius = 1.2f;  // the mask shows the whole screen from here on

    // Tweens the camera's fade radius from 0 to full over `duration`; the tween runs on the fade component.
    static void FadeIn(engine::Camera& camera, float duration, Easing::Type easing);
    // The fade on the camera's object, added when missing.
    static CameraCircleFade* camFade(engine::Camera& camera);
};
