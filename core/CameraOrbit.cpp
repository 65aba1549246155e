/*
 * Moves a top-down camera from mouse input in three steps each frame: wheel zoom, right-button
 * turn, then edge scrolling that uses the position left by the zoom.
 */
#include "core/CameraOrbit.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

void CameraOrbit::Start() {
    const engine::Vector3 p = transform().position();
    // Widening the limit by the start's distance from the origin keeps the start inside it: a
    // limit of 5 and a start x of -20 give 25.
    scroll_limit_x += engine::Mathf::Abs(p.x);
    scroll_limit_z += engine::Mathf::Abs(p.z);
}

void CameraOrbit::Update() {
    engine::Transform& self = transform();
    const float dt = engine::Time::deltaTime();

    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    // World space keeps the zoom direction fixed however the camera is turned; a wheel value of
    // 0.1 at zoom speed 2 moves it by (0, -0.2, 0.2).
    self.Translate(engine::Vector3(0.0f, -wheel * zoom_speed, wheel * zoom_speed), engine::Space::World);

    if (engine::Input::GetMouseButton(1)) {
        rotation_y += engine::Input::GetAxis("Mouse X") * speed_x * dt;
        self.SetLocalEulerAngles(engine::Vector3(0.0f, rotation_y, 0.0f));
    }

    const engine::Vector3 pointer = engine::Input::mousePosition();
    const engine::Vector3 p = self.position();
    const float edge = static_cast<float>(edge_threshold);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    engine::Vector3 axis = engine::Vector3::zero;
    // Each test blocks only outward scrolling, so a camera past one limit can still scroll back.
    // The position is tested before the move, so the last step may overshoot slightly.
    if (pointer.x >= width - edge && p.x <= scroll_limit_x)
        axis = engine::Vector3::right;
    else if (pointer.x < edge && p.x >= -scroll_limit_x)
        axis = engine::Vector3::left;
    else if (pointer.y >= height - edge && p.z <= scroll_limit_z)
        axis = engine::Vector3::forward;
    else if (pointer.y < edge && p.z >= -scroll_limit_z)
        axis = engine::Vector3::back;
    if (axis != engine::Vector3::zero) self.Translate(axis * (speed * dt), engine::Space::Self);
}
