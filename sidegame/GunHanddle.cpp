/*
 * Keeps GunIndex and CurrentGun for the rig and passes player input on to the current gun. Start
 * gathers the guns and gives them the shared camera, but chooses no CurrentGun. Until
 * SwithGunOnLevelStart or SwitchGun sets one, the forwarding calls do nothing.
 */
#include "sidegame/GunHanddle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "sidegame/DataManager.h"
#include "sidegame/FPSController.h"
#include "sidegame/Gun.h"

void GunHanddle::Start() {
    if (DataManager* data = DataManager::Instance()) {
        GunIndex = data->SelectedGun();
        // Sub-mode 3 overrides the saved choice with a fixed slot.
        if (data->selectedMode == 3) GunIndex = 6;
    }
    if (Guns.empty()) {
        for (Gun* gun : transform().root().gameObject().GetComponentsInChildren<Gun>(true)) Guns.emplace_back(gun);
    }
    // Has to follow the gathering above, since the check needs the final number of guns.
    ClampIndex();
    for (auto& gun : Guns) {
        if (!gun) continue;
        gun->NormalCamera = FPScamera;
        // Gun::Awake reads the field of view only if it already has a camera, so the unzoomed
        // value is set here as well.
        if (FPScamera) gun->fovTemp = FPScamera->fieldOfView;
    }
}

// An empty list also ends at index 0, so callers must still test for a gun before indexing.
void GunHanddle::ClampIndex() {
    if (GunIndex >= 0 && GunIndex < static_cast<int>(Guns.size())) return;
    engine::Debug::LogWarning("[sidegame] selected gun " + std::to_string(GunIndex) + " is not on this rig (" +
                              std::to_string(Guns.size()) + " guns); using gun 0");
    GunIndex = 0;
}

void GunHanddle::Shoot() {
    if (CurrentGun) CurrentGun->Shoot();
}
void GunHanddle::Zoom(bool zoom) {
    if (CurrentGun) CurrentGun->Zoom(zoom);
}
void GunHanddle::ZoomAdjust(float value) {
    if (CurrentGun) CurrentGun->ZoomDelta(value);
}
void GunHanddle::Reload() {
    if (CurrentGun) CurrentGun->Reload();
}
void GunHanddle::ZoomToggle() {
    if (CurrentGun) CurrentGun->ZoomToggle();
}
void GunHanddle::OffsetAdjust(float x, float y) {
    if (CurrentGun) CurrentGun->OffsetAdjust(x, y);
}

// Activates the object directly, without the zoom reset of Gun::SetActive, and hides no other gun.
void GunHanddle::SwithGunOnLevelStart() {
    if (Guns.empty()) return;
    ClampIndex();
    Gun* gun = Guns[static_cast<std::size_t>(GunIndex)].get();
    if (!gun) return;
    gun->gameObject().SetActive(true);
    CurrentGun = gun;
    if (auto* look = transform().root().gameObject().GetComponentInChildren<FPSController>(true)) {
        look->GunView = gun->gunCamera;
    }
}

// All guns are put away before the index is checked. A bad index or empty slot therefore shows
// none and leaves GunIndex and CurrentGun unchanged.
void GunHanddle::SwitchGun(int index) {
    if (!FPScamera || !FPScamera->enabled()) return;
    for (auto& gun : Guns) {
        if (gun) gun->SetActive(false);
    }
    if (index < 0 || index >= static_cast<int>(Guns.size()) || !Guns[static_cast<std::size_t>(index)]) return;
    GunIndex = index;
    CurrentGun = Guns[static_cast<std::size_t>(index)];
    CurrentGun->SetActive(true);
}

// Wraps around: with three guns, index 2 is followed by 0.
void GunHanddle::SwitchGun() {
    const int next = GunIndex + 1 >= static_cast<int>(Guns.size()) ? 0 : GunIndex + 1;
    SwitchGun(next);
}

// Hides only the object; the gun's Active flag and zoom stay as they were for ShowGun.
void GunHanddle::HideGun() {
    if (GunIndex >= 0 && GunIndex < static_cast<int>(Guns.size()) && Guns[static_cast<std::size_t>(GunIndex)]) {
        Guns[static_cast<std::size_t>(GunIndex)]->gameObject().SetActive(false);
    }
}

void GunHanddle::ShowGun() {
    if (GunIndex >= 0 && GunIndex < static_cast<int>(Guns.size()) && Guns[static_cast<std::size_t>(GunIndex)]) {
        Guns[static_cast<std::size_t>(GunIndex)]->gameObject().SetActive(true);
    }
}

void GunHanddle::HoldBreath(float value) {
    if (auto* look = GetComponent<FPSController>()) look->Holdbreath(value);
}
