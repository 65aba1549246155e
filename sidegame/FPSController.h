#pragma once
// The rifle rig's look controller: the drag of each frame (`Aim`) accumulates into a yaw and a pitch, which
// are clamped and applied over a base rotation to the view root (`FPSmain`, else this object), with a shot
// kick that decays by a twentieth of what is left each frame. It also switches the gun camera and carries
// the rig's character motor.
//
// Choices recorded here:
// - `mouseDirection` keeps its last value until `Aim` or `UpdateCameraRotation` sets a new one, so the view
//   goes on turning with the last input (the input controller calls `Aim` every frame in play).
// - `ReserCamera` stores the all-zero quaternion as base; the engine turns the zero product into the identity
//   when it is applied, so the view stays level until a new base is stored.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class CharacterMotor;

class FPSController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> targetZombie;
    engine::Ref<engine::GameObject> FPSmain;
    engine::Ref<engine::Camera> FPSCamera, GunView;
    engine::Ref<CharacterMotor> motor;
    engine::Vector2 mouseDirection;
    float sensitivityX = 15.0f, sensitivityY = 15.0f, sensitivityXMult = 1.0f, sensitivityYMult = 1.0f;
    float minimumX = -360.0f, maximumX = 360.0f, minimumY = -60.0f, maximumY = 60.0f;
    float rotationX = 0.0f, rotationY = 0.0f, rotationXtemp = 0.0f, rotationYtemp = 0.0f;
    engine::Quaternion originalRotation;
    float stunY = 0.0f;
    float breathHolderValtarget = 1.0f, breathHolderVal = 1.0f;
    engine::Quaternion xQuaternion, yQuaternion;
    bool canUpdateRotation = true;
    bool reset = false;

    void Start() override;
    void Update() override;

    void Aim(const engine::Vector2& delta);
    void Stun(float power);
    void HideGun(bool show);
    void LockToZombie();
    void ReserCamera() { originalRotation = engine::Quaternion{0.0f, 0.0f, 0.0f, 0.0f}; }
    void UpdateCameraRotation();
    void EnableRotationUpdate() { canUpdateRotation = true; }
    void StopAllProcessOfPlayerRotation() { reset = true; }
    void Holdbreath(float value) { breathHolderValtarget = value; }
    void Move(engine::Vector3 direction);
    void Jump(bool jump);
    void Boost(float value);
    static float ClampAngle(float angle, float min, float max);

private:
    engine::Transform& ViewRoot();
};
