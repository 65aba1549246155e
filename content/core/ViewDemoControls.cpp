/*
 * Moves the walker in Update, then adjusts the label in LateUpdate, once the walker has its new
 * position. `currentMode` is the shared index: it picks the enabled camera and the name in the
 * dump.
 */
#include "content/core/ViewDemoControls.h"

#include <cmath>

#include "core/CameraCircleFade.h"
#include "core/Invisibility_Cloak.h"
#include "core/SetPositionWorldToScreenPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace content::core {

ViewDemoControls::ViewDemoControls()
    : dump_("view", [this] {
          // Looked up at each dump, so a fade added to the camera later is found; while there is
          // none, both radii read 0.
          const CameraCircleFade* fade = camera ? camera->GetComponent<CameraCircleFade>() : nullptr;
          const Invisibility_Cloak* c = cloak.get();
          const auto mode = static_cast<std::size_t>(currentMode);
          return nlohmann::json{
              {"fadeRadius", fade ? fade->radius : 0.0f},
              {"fadeSentRadius", fade ? fade->_radius : 0.0f},
              {"cloaked", c && c->cloaked},
              {"cloakedModelShown", c && c->characterCloaked && c->characterCloaked->activeSelf()},
              {"tint", c ? c->cloakColor.r : 1.0f},
              {"camera", mode < modeNames.size() ? modeNames[mode] : std::string()},
          };
      }) {}

void ViewDemoControls::Start() { ShowMode(); }

void ViewDemoControls::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) NextCamera();
    if (engine::Transform* t = walker.get()) {
        angle_ += kDegreesPerSecond * engine::Time::deltaTime();
        // At angle 90 the walker is at (0, 0, 6) with yaw -90, so the negated angle keeps it
        // facing along the circle. A full turn takes 12 seconds.
        const float rad = angle_ * 3.14159265f / 180.0f;
        t->SetPositionAndRotation(engine::Vector3(kRadius * std::cos(rad), 0.0f, kRadius * std::sin(rad)),
                                  engine::Quaternion::Euler(0.0f, -angle_, 0.0f));
    }
}

void ViewDemoControls::LateUpdate() {
    if (auto* l = label.get()) l->AdjustPosition();
}

void ViewDemoControls::NextCamera() {
    // Also keeps the modulo below from dividing by zero. With four cameras, mode 3 wraps to 0.
    if (cameraModes.empty()) return;
    currentMode = (currentMode + 1) % static_cast<int>(cameraModes.size());
    ShowMode();
}

void ViewDemoControls::ShowMode() {
    for (std::size_t i = 0; i < cameraModes.size(); ++i)
        if (auto* b = cameraModes[i].get()) b->SetEnabled(static_cast<int>(i) == currentMode);
}

}  // namespace content::core
