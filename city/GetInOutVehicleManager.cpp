/*
 * Hands control between the hero and one car at a time. The button clicks change `driving` and the
 * camera used by the HUD markers, while the car's layer, tag and weapon follow the in-vehicle
 * event. A true notice stores the car's shooter in `m_CurrentVehicleShooting`, the shooting calls
 * act on that reference, and a false notice clears it together with the drive inputs.
 */
#include "city/GetInOutVehicleManager.h"

#include "city/DriveVehicleScript.h"
#include "city/FlyPlayerShooter.h"
#include "core/GamePlayManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "platform/hudmarker/HudMarkers.h"

namespace {

constexpr float kDoorSoundDelay = 0.35f;
constexpr const char* kTrafficCarTag = "TrafficCar";
constexpr const char* kVehicleLayerName = "Character";

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}

}  // namespace

void GetInOutVehicleManager::Awake() {
    if (!instance) instance = this;
    // Touch replaces whatever mode the scene holds unless the flag asks to keep it.
    if (!dontChangeControlModeInEditor) controlMode = ControlMode::touch;
}

void GetInOutVehicleManager::OnEnable() {
    inVehicle_ = DriveVehicleScript::playerInVehicleEvent.Subscribe(
        this, [this](bool inVehicle, engine::Transform* vehicle) { UpdateControlValues(inVehicle, vehicle); });
}

void GetInOutVehicleManager::OnDisable() { inVehicle_.Reset(); }

void GetInOutVehicleManager::Start() {
    const int layer = engine::LayerMask::NameToLayer(kVehicleLayerName);
    // `NameToLayer` gives -1 for an unknown name, which is not a usable layer index, so layer 0
    // takes its place.
    vehicleLayer = layer >= 0 ? layer : 0;
    // A car that is left goes onto this layer, the manager's own; no earlier layer is remembered
    // per car.
    defaultLayer = gameObject().layer();
    if (engine::ui::Button* in = m_inOutVehicleUI.getInVehicleBtn.get())
        in->onClick.AddListener([this] {
            // `offeredCar` is read at the moment of the click, so one listener serves both
            // ordinary and offered cars.
            if (!offeredCar) GetInVehicle();
        });
    if (engine::ui::Button* out = m_inOutVehicleUI.getOutVehicleBtn.get())
        out->onClick.AddListener([this] { GetOutVehicle(); });
}

void GetInOutVehicleManager::GetInVehicle() {
    driving = true;
    ENGINE_INVOKE(PlayDoorOpenSound, kDoorSoundDelay);
    // The argument includes inactive children, so the camera is found even while its object is
    // switched off.
    if (engine::GameObject* third = vThirdPersonCamera.get())
        platform::hudmarker::HudMarkers::playerCamera = third->GetComponentInChildren<engine::Camera>(true);
}

void GetInOutVehicleManager::PlayDoorOpenSound() {
    if (engine::AudioSource* sound = doorOpenSound.get()) sound->Play();
}

void GetInOutVehicleManager::GetOutVehicle() {
    driving = false;
    engine::Behaviour* hero = playerCamera.get();
    if (!hero) return;
    engine::Camera* camera = nullptr;
    engine::Transform& root = hero->transform();
    // The first choice is the camera on child 0 of child 0. Each child count is checked before its
    // index is used, and if that object is absent or carries no camera, the hero camera's own
    // object is tried; the result can still be null.
    if (root.childCount() > 0 && root.GetChild(0)->childCount() > 0)
        camera = root.GetChild(0)->GetChild(0)->gameObject().GetComponent<engine::Camera>();
    if (!camera) camera = hero->GetComponent<engine::Camera>();
    platform::hudmarker::HudMarkers::playerCamera = camera;
}

void GetInOutVehicleManager::EnableGetInVehicleButton(bool enable) {
    if (engine::ui::Button* in = m_inOutVehicleUI.getInVehicleBtn.get()) in->gameObject().SetActive(enable);
}

// Returns null when no get-in button is set, so callers have to check.
engine::GameObject* GetInOutVehicleManager::GetInVehicleBtn() const {
    engine::ui::Button* in = m_inOutVehicleUI.getInVehicleBtn.get();
    return in ? &in->gameObject() : nullptr;
}

void GetInOutVehicleManager::EnableInteractability(bool interactable) {
    if (engine::ui::Button* in = m_inOutVehicleUI.getInVehicleBtn.get()) in->SetInteractable(interactable);
}

void GetInOutVehicleManager::DisablePlayerControls() {
    steerResetted = false;
    SetActive(m_inOutVehicleUI.playerControlsUI, false);
}

void GetInOutVehicleManager::EnablePlayerControls() {
    steerResetted = false;
    SetActive(m_inOutVehicleUI.vehicleControlsUI, false);
    SetActive(m_inOutVehicleUI.playerControlsUI, true);
}

void GetInOutVehicleManager::EnableVehicleControls() {
    // Steering is zeroed only on the first call after one of the two player-panel methods has
    // cleared the flag. A repeated call leaves `steerAmount` alone and so does not cancel a turn
    // the player is holding.
    if (!steerResetted) {
        steerAmount = 0.0f;
        steerResetted = true;
    }
    SetActive(m_inOutVehicleUI.vehicleControlsUI, true);
    SetActive(m_inOutVehicleUI.playerControlsUI, false);
}

void GetInOutVehicleManager::UpdateControlValues(bool inVehicle, engine::Transform* vehicle) {
    if (!inVehicle) {
        if (vehicle) {
            vehicle->gameObject().SetLayer(defaultLayer);
            vehicle->gameObject().SetTag(kTrafficCarTag);
        }
        // The inputs are static and outlive the car: an `accelFwd` of 1 held while getting out
        // would otherwise still apply to the next car. They are cleared even when no vehicle is
        // passed.
        accelFwd = accelBack = steerAmount = 0.0f;
        shift = brake = false;
        m_CurrentVehicleShooting = nullptr;
        return;
    }
    // The stored shooter doubles as the mark that a car has been taken over, so later true notices
    // stop here. A car without a `FlyPlayerShooter` never sets the mark and keeps its layer and
    // tag.
    if (!vehicle || m_CurrentVehicleShooting) return;
    auto* shooter = vehicle->gameObject().GetComponent<FlyPlayerShooter>();
    if (!shooter) return;
    vehicle->gameObject().SetLayer(vehicleLayer);
    vehicle->gameObject().SetTag("Player");
    m_CurrentVehicleShooting = shooter;
}

void GetInOutVehicleManager::StartShooting(int weaponIndex) {
    // Only the fields are set; the shooter's own `Update` does the firing, so one call keeps it
    // going until `StopShooting`.
    if (FlyPlayerShooter* shooter = m_CurrentVehicleShooting.get()) {
        shooter->shooting = true;
        shooter->index = weaponIndex;
    }
}

void GetInOutVehicleManager::StopShooting() {
    if (FlyPlayerShooter* shooter = m_CurrentVehicleShooting.get()) shooter->shooting = false;
}

void GetInOutVehicleManager::CameraSwitch() {
    platform::vehiclecam::VehicleCamera* camera = vehicleCamera.get();
    if (!camera) return;
    const int views = static_cast<int>(camera->cameraViews.size());
    camera->cameraIndex = camera->cameraIndex >= views ? 0 : camera->cameraIndex + 1;
}

void GetInOutVehicleManager::panelOn() {
    if (GamePlayManager* pause = GamePlayManager::instance.get())
        if (engine::GameObject* popup = pause->EnvCarPopUp.get()) popup->SetActive(true);
}
