#pragma once
// The vehicle hand-off of the gameplay scene (static `instance`, the first to wake): the get-in and get-out
// buttons, the hero's and the car's control panels, the three cameras (the vehicle follow camera, the hero
// camera and the smooth-follow camera used while getting in) and the drive inputs the on-screen car controls
// set. It follows `DriveVehicleScript::playerInVehicleEvent` while enabled; a repeated true notice changes
// nothing after the first.
// Choices: the hero camera is any behaviour (the scene's own hero camera); when its object has no
// child-of-child camera, getting out points the HUD markers at the hero camera's own camera.
#include "city/ControlMode.h"
#include "city/InOutVehicleUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "platform/vehiclecam/SmoothFollow.h"
#include "platform/vehiclecam/VehicleCamera.h"

class FlyPlayerShooter;

class GetInOutVehicleManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<GetInOutVehicleManager> instance;

    // The drive inputs, read each physics step by the car controls.
    static inline bool jump = false, shift = false, brake = false;
    static inline float accelFwd = 0.0f, accelBack = 0.0f, steerAmount = 0.0f;

    bool dontChangeControlModeInEditor = false;
    ControlMode controlMode = ControlMode::touch;
    bool driving = false;
    InOutVehicleUI m_inOutVehicleUI;

    engine::Ref<platform::vehiclecam::VehicleCamera> vehicleCamera;
    engine::Ref<engine::Behaviour> playerCamera;
    engine::Ref<platform::vehiclecam::SmoothFollow> gettingInCarCamera;
    engine::Ref<engine::GameObject> vThirdPersonCamera;

    int vehicleLayer = 0;
    int defaultLayer = 0;
    engine::Ref<FlyPlayerShooter> m_CurrentVehicleShooting;
    // An offered car (`CarID` with `isCarEnv`) whose trigger the hero stands in: the get-in button then opens
    // its offer only, and the click does not put him in.
    engine::Ref<engine::MonoBehaviour> offeredCar;
    bool steerResetted = false;
    engine::Ref<engine::AudioSource> doorOpenSound, doorCloseSound, doorOpenSoundTwo;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void GetInVehicle();
    void GetOutVehicle();
    void EnableGetInVehicleButton(bool enable);
    void EnableGetInVehicleButton(bool enable, engine::Collider* /*handle*/) { EnableGetInVehicleButton(enable); }
    void GetInCar2(bool enable) { EnableGetInVehicleButton(enable); }
    engine::GameObject* GetInVehicleBtn() const;
    void EnableInteractability(bool interactable);

    void DisablePlayerControls();
    void EnablePlayerControls();
    void EnableVehicleControls();
    void UpdateControlValues(bool inVehicle, engine::Transform* vehicle);

    void StartShooting(int weaponIndex);
    void StopShooting();
    void VehicleAccelForward(float value) { accelFwd = value; }
    void VehicleAccelBack(float value) { accelBack = value; }
    void VehicleSteer(float value) { steerAmount = value; }
    void VehicleHandBrake(bool value) { brake = value; }
    void VehicleShift(bool value) { shift = value; }
    void CameraSwitch();
    void panelOn();
    void PlayDoorOpenSound();

private:
    engine::Subscription inVehicle_;
};
