#pragma once
// The view demo's driver: walks the cloaked character round a circle, lets C cycle the scene cameras on the main
// camera (one enabled at a time), keeps the anchored label over the character and reports the `view` section of
// the state dump (the fade radius, the cloak state and the camera in use).
#include <string>
#include <vector>

#include "engine/core/DumpSection.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Invisibility_Cloak;
class SetPositionWorldToScreenPoint;
namespace engine {
class Camera;
}

namespace content::core {

class ViewDemoControls : public engine::MonoBehaviour {
public:
    static constexpr float kRadius = 6.0f;
    static constexpr float kDegreesPerSecond = 30.0f;

    engine::Ref<engine::Transform> walker;
    engine::Ref<engine::Camera> camera;
    engine::Ref<Invisibility_Cloak> cloak;
    engine::Ref<SetPositionWorldToScreenPoint> label;
    // The cameras C cycles through, with the names the dump reports.
    std::vector<engine::Ref<engine::Behaviour>> cameraModes;
    std::vector<std::string> modeNames;
    int currentMode = 0;

    ViewDemoControls();
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void NextCamera();

private:
    void ShowMode();
    float angle_ = 0.0f;
    engine::DumpSection dump_;
};

}  // namespace content::core
