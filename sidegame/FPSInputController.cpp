/*
 * Turns axes, buttons and slider values into aiming, zooming and shots for the gun that GunHanddle
 * holds. Update feeds the drag to the motor and asks MarrOye for shots; MarrOye applies the gates,
 * and FireDelay reopens one of them after each shot. An emptied magazine sets isFiringBullet,
 * which blocks shots and slider zoom until BulletAnimationCompleted begins the reload and
 * ReloadDone clears the flags.
 */
#include "sidegame/FPSInputController.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "sidegame/FPSController.h"
#include "sidegame/GameManager.h"
#include "sidegame/Gun.h"
#include "sidegame/GunHanddle.h"

void FPSInputController::Awake() {
    if (!FPSmotor) FPSmotor = GetComponent<FPSController>();
    if (!gunHanddle) gunHanddle = GetComponent<GunHanddle>();
    const bool autoLevel = SubMode() == 3;
    if (scopeAutoLevel) scopeAutoLevel->SetActive(autoLevel);
    if (scopeAllLevels) scopeAllLevels->SetActive(!autoLevel);
    dump_ = std::make_unique<engine::DumpSection>("rifle", [this] {
        Gun* gun = gunHanddle ? gunHanddle->CurrentGun.get() : nullptr;
        return nlohmann::json{{"ammoIn", gun ? gun->AmmoIn : 0},
                              {"zoomed", gun && gun->Zooming},
                              {"slider", slider ? slider->value() : 0.0f},
                              {"zoomLabel", x2X ? x2X->text : std::string()},
                              {"isReloading", isReloading},
                              {"shotsFired", shotsFired},
                              {"bulletAnimationsCompleted", bulletAnimationsCompleted},
                              {"lastBulletFired", canNotFirAnyMoreLastBulletFired}};
    });
}

void FPSInputController::Start() {
    if (x2X) x2X->text = "0X";
}

// The dump's lambda holds a plain this pointer, so the section has to go when the component does.
void FPSInputController::OnDestroy() { dump_.reset(); }

int FPSInputController::SubMode() const {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->GetCurrentSelectedModeNo() : 0;
}

void FPSInputController::Update() {
    // Icons below the ammo count are shown: with AmmoIn at 2, icons 0 and 1 are on. After the last
    // round MarrOye has hidden them all, and this refresh waits until the reload is over.
    if (!isFiringBullet) {
        Gun* gun = gunHanddle ? gunHanddle->CurrentGun.get() : nullptr;
        for (std::size_t i = 0; i < bulletsImg.size(); ++i) {
            if (bulletsImg[i]) bulletsImg[i]->SetActive(gun && static_cast<int>(i) < gun->AmmoIn);
        }
    }
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->gameStarted || !cf2 || !cf2->activeInHierarchy()) return;
    if (engine::Time::timeScale() > 0.05f && !canNotAim && FPSmotor) {
        FPSmotor->Aim({engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")});
    }
    // On the desktop the mouse wheel drags the zoom slider.
    if (const float wheel = engine::Input::GetAxis("Mouse ScrollWheel"); slider && wheel != 0.0f) {
        slider->SetValue(slider->value() + wheel * 5.0f);
    }
    const bool zoomed = slider && slider->value() > 0.0f;
    // Sub-mode 3 fires for as long as the button is held, paced by FireDelay; the others fire on
    // release. A release of "Fire" skips the zoom test here, but MarrOye repeats it unless
    // canNotAim is set.
    if (SubMode() == 3) {
        if (engine::Input::GetButton("Fire1") && zoomed) MarrOye();
    } else if ((engine::Input::GetButtonUp("Fire1") && zoomed) || engine::Input::GetButtonUp("Fire")) {
        MarrOye();
    }
    if (!canNotAim && shootButton) shootButton->SetActive(zoomed);
}

// All refusals come before the counter, so shotsFired leaves out blocked requests. With canNotAim
// set, a shot needs no zoom.
void FPSInputController::MarrOye() {
    if (canNotFirAnyMoreLastBulletFired) return;
    if (!canNotAim && (!slider || slider->value() <= 0.0f)) return;
    if (isFiringBullet || !isReadyToFire) return;
    if (!gunHanddle) return;
    ++shotsFired;
    gunHanddle->Shoot();
    StartCoroutine(FireDelay());
    Gun* gun = gunHanddle->CurrentGun.get();
    // The ammo is read after Shoot. Here isFiringBullet marks an emptied magazine, not each shot,
    // and it holds until ReloadDone.
    if (gun && gun->AmmoIn <= 0) {
        isFiringBullet = true;
        for (auto& icon : bulletsImg) {
            if (icon) icon->SetActive(false);
        }
    }
}

engine::Coroutine FPSInputController::FireDelay() {
    isReadyToFire = false;
    Gun* gun = gunHanddle ? gunHanddle->CurrentGun.get() : nullptr;
    // FireRate serves as seconds between shots, so 0.5 means two shots a second at most; 0.2
    // stands in when there is no gun.
    const float wait = SubMode() == 3 ? 0.1f : (gun ? gun->FireRate : 0.2f);
    co_await engine::WaitForSecondsRealtime(wait);
    isReadyToFire = true;
}

void FPSInputController::SetAim(bool scope) {
    if (img) img->gameObject().SetActive(scope);
    if (normal) normal->gameObject().SetActive(!scope);
}

// Slider changes during an empty magazine or a reload are ignored here; ReloadDone picks up the
// slider's position afterwards through UpdateZoom.
void FPSInputController::UpdateSliderValue() {
    if (isFiringBullet || isReloading || !slider || !gunHanddle) return;
    const float value = slider->value();
    if (value > 0.0f) {
        gunHanddle->Zoom(true);
        SetAim(true);
        gunHanddle->ZoomAdjust(value);
        if (x2X) {
            // The upper bounds are inclusive: 15 reads "1X", 16 reads "2X" and 26 reads "3X".
            // Above 50 the label keeps its previous text.
            if (value <= 15.0f) {
                x2X->text = "1X";
            } else if (value <= 25.0f) {
                x2X->text = "2X";
            } else if (value <= 50.0f) {
                x2X->text = "3X";
            }
        }
    } else {
        gunHanddle->Zoom(false);
        gunHanddle->ZoomAdjust(value);
        SetAim(false);
        if (x2X) x2X->text = "0X";
    }
    if (rotatescope) {
        // The former turn is stopped so that quick slider changes do not compete for the ring.
        // Only z is replaced: a value of 10 turns it to -57.5 degrees.
        ringTurn_.Kill();
        engine::Vector3 euler = rotatescope->transform().localEulerAngles();
        euler.z = value * -5.75f;
        ringTurn_ = engine::Tweens::LocalRotate(rotatescope->transform(), euler, 0.2f);
    }
}

// The silent set and the direct call together run the zoom-out once, even if the slider already
// stood at 0.
void FPSInputController::DoNotZoom() {
    if (slider) slider->SetValueWithoutNotify(0.0f);
    UpdateSliderValue();
}

void FPSInputController::UpdateZoom() {
    GameManager* manager = GameManager::Instance();
    if ((manager && manager->isCompleted) || !gunHanddle) return;
    const float value = slider ? slider->value() : 0.0f;
    if (value > 0.0f) {
        gunHanddle->Zoom(true);
        gunHanddle->ZoomAdjust(value);
        SetAim(true);
    } else {
        gunHanddle->Zoom(false);
        // The value is 0 or less here, so a slider with maximum 50 standing at 0 hands over 50;
        // without a slider the result is 0 and 1 is used instead.
        const float rest = (slider ? slider->maxValue() : 0.0f) - value;
        gunHanddle->ZoomAdjust(rest <= 0.0f ? 1.0f : rest);
        SetAim(false);
    }
}

void FPSInputController::HideAim() {
    if (img) img->gameObject().SetActive(false);
    if (normal) normal->gameObject().SetActive(false);
}

// This class never clears the flag, so in sub-mode 3 MarrOye refuses every request that follows.
void FPSInputController::LastBulletFired() {
    if (SubMode() == 3) canNotFirAnyMoreLastBulletFired = true;
}

void FPSInputController::BulletAnimationCompleted() {
    ++bulletAnimationsCompleted;
    if (isReloading || !gunHanddle) return;
    GameManager* manager = GameManager::Instance();
    // On a completed level no reload starts, so isFiringBullet stays set if the magazine was empty
    // and firing remains blocked.
    if (manager && manager->isCompleted) {
        gunHanddle->ZoomAdjust(15.0f);
        return;
    }
    // The gun leaves the zoom for the reload, but the slider is not touched, so UpdateZoom can
    // bring the same zoom back afterwards.
    gunHanddle->Zoom(false);
    isReloading = true;
    gunHanddle->Reload();
    HideAim();
    StartCoroutine(ReloadDone());
}

engine::Coroutine FPSInputController::ReloadDone() {
    // This wait follows the time scale, unlike the one in FireDelay: at half speed it lasts 4.4
    // real seconds.
    co_await engine::WaitForSeconds(2.2f);
    isFiringBullet = isReloading = false;
    UpdateZoom();
}

void FPSInputController::StartDotween() {
    // A clip that is already playing is left to run on, so repeated calls do not restart it.
    if (aud && !aud->isPlaying()) aud->Play();
    engine::Debug::Log("Start");
}

void FPSInputController::OnC() {
    if (aud) aud->Stop();
    engine::Debug::Log("Stop");
}

// Goes straight to the gun during a reload, past the gates of MarrOye, so shotsFired and the fire
// delay are not affected.
void FPSInputController::ShootBullet() {
    if (isReloading && gunHanddle) gunHanddle->Shoot();
}
