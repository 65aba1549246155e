/*
 * Pulls the camera's offset toward a rope or glide target each frame. Start looks up the camera
 * and controller, and Update does nothing until both are set. With neither rope nor glide active,
 * Update leaves the offset alone.
 */
#include "hero/ChangeCameraFOVDuringSprint.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "hero/PlayerManager.h"
#include "hero/TaviroCamera.h"
#include "hero/TaviroController.h"

namespace QRV {

engine::Vector3 ChangeCameraFOVDuringSprint::Offsets(const TaviroCamera& camera) {
    const engine::Vector3 v = camera.GetOffsetVector();  // (distance, height, side)
    return {v.z, v.y, v.x};
}

void ChangeCameraFOVDuringSprint::Start() {
    if (PlayerManager::instance && PlayerManager::instance->robotController)
        m_TaviroController = PlayerManager::instance->robotController;
    m_ThirdPersonCam = GetComponent<TaviroCamera>();
    if (m_ThirdPersonCam) defaultOffset = Offsets(*m_ThirdPersonCam);
}

void ChangeCameraFOVDuringSprint::Update() {
    if (!m_ThirdPersonCam || !m_TaviroController) return;
    const TaviroController& c = *m_TaviroController;
    engine::Vector3 target;
    if (c.isRopeActive)
        target = targetFlyingOffset;
    else if (c.isGliding)
        target = targetGlidingOffset;
    else
        return;
    // At a frame time of 0.02 and lerpSpeed 20, k is 0.4; from 0.05 upward it is clamped to 1 and
    // the offset lands on the target without overshooting.
    const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * lerpSpeed);
    m_ThirdPersonCam->SetOffset(engine::Vector3::Lerp(Offsets(*m_ThirdPersonCam), target, k));
}

}  // namespace QRV
