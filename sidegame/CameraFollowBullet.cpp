/*
 * Places the rig's camera behind its target each frame, plays the matching timeline and aims the
 * virtual cameras. The bullet sets `target` and starts the timeline; clearing `target` leaves the
 * rig where it is. Start stores the original pose, so ResetAll is only meaningful after it.
 */
#include "sidegame/CameraFollowBullet.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "sidegame/DataManager.h"
#include "sidegame/VirtualCameraAim.h"

void CameraFollowBullet::Start() {
    startPosition = transform().position();
    startRotation = transform().eulerAngles();
    if (!playableDirector) playableDirector = GetComponent<engine::PlayableDirector>();
    if (playableDirector) {
        playableDirector->SetAsset(FirstLevelOfDowntown() ? cameraLevel1PlayableAssest : otherLevelsPlayableAssest);
    }
}

void CameraFollowBullet::LateUpdate() {
    // The rig's own camera rides behind the bullet.
    if (!target) return;
    // For a target at (0, 2, 10) facing +z, distance 5 and height 1 put the camera at (0, 3, 5).
    const engine::Vector3 back = target->forward() * -distance;
    transform().SetPosition(target->position() + back + engine::Vector3::up * height);
    transform().LookAt(*target);
}

void CameraFollowBullet::PlayTime(const std::shared_ptr<const engine::TimelineAsset>& timeline) {
    if (!playableDirector) return;
    // The very first level overrides the caller's timeline with its own.
    playableDirector->Play(FirstLevelOfDowntown() ? cameraLevel1PlayableAssest : timeline);
}

void CameraFollowBullet::ResetAll() {
    transform().SetPosition(startPosition);
    transform().SetEulerAngles(startRotation);
}

void CameraFollowBullet::LookAt(engine::Camera& camera, engine::Transform* at, bool follow) {
    auto* aim = camera.GetComponent<VirtualCameraAim>();
    // The aim component is added on first use and reused afterwards, so repeated calls only change
    // its settings.
    if (!aim) aim = camera.gameObject().AddComponent<VirtualCameraAim>();
    aim->lookAt = at;
    aim->follow = follow;
    if (at) camera.transform().LookAt(*at);
}

bool CameraFollowBullet::FirstLevelOfDowntown() const {
    // Without a data manager the answer is false, which selects the ordinary timelines.
    DataManager* data = DataManager::Instance();
    return data && data->selectedMode == 0 && data->currentLevelSelected == 0;
}
