#pragma once
// The second rig's look: the drag turns the view root (yaw and pitch clamped to their limits, on top of the
// level's start angles), and the zoom slider switches the crosshair through the current gun's zoom.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Sarvik::Hero {

class FPSEngineInputManager;

class FPSEngineCharacterController : public engine::MonoBehaviour {
public:
    engine::Ref<FPSEngineInputManager> inputManager;
    float minX = -360.0f, maxX = 360.0f, minY = -60.0f, maxY = 60.0f;
    float mouseXSensity = 5.0f, mouseYSensitivity = 5.0f, sensitivityXMult = 1.0f, sensitivityYMult = 1.0f;
    float rotationX = 0.0f, rotationY = 0.0f, rotationXtemp = 0.0f, rotationYtemp = 0.0f;
    engine::Quaternion originalRotation = engine::Quaternion::identity;
    engine::Vector2 mouseDirection;
    engine::Ref<engine::GameObject> FPSmain;
    engine::Ref<engine::Camera> fpsCam;
    engine::Ref<engine::GameObject> normalCrossHair, zoomedCrossHair;
    bool zoom = false;
    bool direction = false, canZoom = true, isShooting = false, reloading = false;
    float zoomValue = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void CameraMovement(engine::Vector2 mouseInput);
    void OnSliderValueChange(float value);
    void UpdateUi(bool normal);
    static float ClampAngle(float angle, float min, float max);

private:
    std::uint64_t mouseListener_ = 0, sliderListener_ = 0;
    engine::Ref<FPSEngineInputManager> subscribedTo_;
};

}  // namespace Sarvik::Hero
