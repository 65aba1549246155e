/*
 * Fades in the main camera, if there is one, on start.
 */
#include "core/Test.h"

#include "core/CameraExtension.h"
#include "engine/render/Camera.h"

void Test::Start() {
    if (engine::Camera* cam = engine::Camera::main()) CameraExtension::FadeIn(*cam, kFadeSeconds, easing);
}
