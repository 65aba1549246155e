/*
 * Slides the gun camera between two stands and casts the ray of a shot. CameraToZoom drops
 * requests that the current state already satisfies, MoveCamera sets the transitional state and
 * starts the tween, and the tween's completion sets the final state. The crosshair and the gun
 * camera switch at the far end when zooming in, but at the start when zooming out.
 */
#include "sidegame/FPSEngineGun.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "sidegame/FPSEngineCharacterController.h"

namespace Sarvik::Hero {

// The tags are stored before the camera check, so a gun with no camera or stand can still sort its
// hits.
void FPSEngineGun::InitGun(const std::vector<std::string>& enemyTags, const std::vector<std::string>& civilianTags) {
    enemiesArray = enemyTags;
    civilianArray = civilianTags;
    if (!gunViewCamera || !normalCameraPosition) return;
    gunViewCamera->transform().SetParent(&transform());
    // The world pose is set after the parenting, so the camera ends on the stand whatever the
    // change of parent did to its pose.
    SetPositionAndRotaion(gunViewCamera->transform(), *normalCameraPosition);
}

void FPSEngineGun::CameraToZoom(bool zoom) {
    if (zoom) {
        if (gunnCurrentState == GunsStates::ZOOMED_IN || gunnCurrentState == GunsStates::ZOOMING_IN) return;
        if (zoomCameraPosition) MoveCamera(*zoomCameraPosition, true);
    } else {
        // ZOOMING_IN passes this test as well, so a zoom can be turned back halfway. The other
        // states, RELOADING among them, count as not zoomed.
        if (gunnCurrentState != GunsStates::ZOOMED_IN && gunnCurrentState != GunsStates::ZOOMING_IN) return;
        if (normalCameraPosition) MoveCamera(*normalCameraPosition, false);
    }
}

void FPSEngineGun::MoveCamera(engine::Transform& to, bool zoomingIn) {
    if (!gunViewCamera) return;
    // A reversed zoom arrives while the earlier move may still run; left alive, both would pull at
    // the same camera.
    if (move_.IsActive()) move_.Kill();
    const engine::Ref<FPSEngineGun> self(this);
    // The state changes as the move is asked for, so a second request in the same frame is refused too.
    if (zoomingIn) {
        gunnCurrentState = GunsStates::ZOOMING_IN;
    } else {
        // The gun camera is switched on before it slides back, so the way out is seen through it.
        OnZoomSuccess(false);
        gunnCurrentState = GunsStates::ZOOMING_OUT;
        if (characterEngine) characterEngine->UpdateUi(true);
    }
    move_ = engine::Tweens::Move(gunViewCamera->transform(), to.position(), kZoomMoveSeconds)
                .OnComplete([self, zoomingIn] {
                    // The gun may be gone by the time the move ends, so the reference is tested
                    // before it is used.
                    if (!self) return;
                    if (zoomingIn) {
                        self->OnZoomSuccess(true);
                        self->gunnCurrentState = GunsStates::ZOOMED_IN;
                        if (self->characterEngine) self->characterEngine->UpdateUi(false);
                    } else {
                        self->gunnCurrentState = GunsStates::ZOOMED_OUT;
                    }
                });
}

void FPSEngineGun::OnZoomSuccess(bool value) {
    if (gunViewCamera) gunViewCamera->SetEnabled(!value);
}

// The ammo count stops at 0 and does not decide whether the ray is cast. The ray starts at the
// given camera transform and runs along its forward axis for rayLength.
void FPSEngineGun::ShotBullet(const engine::Ray& /*ray*/, engine::Transform& cameraTransform) {
    if (currentAmmos > 0) --currentAmmos;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cameraTransform.position(), cameraTransform.forward(), hit, rayLength) ||
        !hit.collider)
        return;
    const std::string& tag = hit.collider->gameObject().tag();
    const auto listed = [&tag](const std::vector<std::string>& tags) {
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    };
    // Enemy and civilian tags both end without a message; the log line is for a tag found in
    // neither list.
    if (listed(enemiesArray)) return;
    if (!listed(civilianArray)) engine::Debug::Log("Collided with collider with undefined tag");
}

void FPSEngineGun::SetPositionAndRotaion(engine::Transform& to, const engine::Transform& of) {
    to.SetPositionAndRotation(of.position(), of.rotation());
}

}  // namespace Sarvik::Hero
