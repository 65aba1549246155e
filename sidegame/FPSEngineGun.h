#pragma once
// A gun of the second rig: its gun camera slides between the normal and the zoomed stand in 0.2 s (a small
// state machine keeps repeated requests from restarting the move), and its shot is a ray from the view.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Transform;
struct Ray;
}  // namespace engine

namespace Sarvik::Hero {

class FPSEngineCharacterController;

enum class GunsStates { ZOOMED_OUT = 0, ZOOMED_IN = 1, ZOOMING_IN = 2, ZOOMING_OUT = 3, RELOADING = 4 };

class FPSEngineGun : public engine::MonoBehaviour {
public:
    static constexpr float kZoomMoveSeconds = 0.2f;

    engine::Ref<engine::Camera> gunViewCamera;
    engine::Ref<engine::Transform> normalCameraPosition, zoomCameraPosition;
    engine::Ref<FPSEngineCharacterController> characterEngine;
    GunsStates gunnCurrentState = GunsStates::ZOOMED_OUT;
    std::vector<std::string> enemiesArray, civilianArray;
    float rayLength = 2000.0f;
    int totalAmmo = 3, currentAmmos = 1;
    float zoomValue = 5.0f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> bullet;

    void InitGun(const std::vector<std::string>& enemyTags, const std::vector<std::string>& civilianTags);
    void CameraToZoom(bool zoom);
    void ShotBullet(const engine::Ray& ray, engine::Transform& cameraTransform);
    void OnZoomSuccess(bool value);
    static void SetPositionAndRotaion(engine::Transform& to, const engine::Transform& of);

private:
    void MoveCamera(engine::Transform& to, bool zoomingIn);
    engine::Tween move_;
};

}  // namespace Sarvik::Hero
