#pragma once
// The bullet-camera rig of the scene: a camera that rides the bullet in flight, its virtual cameras, and the
// timeline that cuts between them. While it runs the scene's other cameras are off.
//
// Choices recorded here:
// - The virtual cameras stand in as plain cameras; "look at" turns one towards its target at once, and
//   "follow" keeps it turned there every frame until it stops following.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class PlayableDirector;
class TimelineAsset;
class Transform;
}  // namespace engine

class CameraFollowBullet : public engine::MonoBehaviour {
public:
    std::shared_ptr<const engine::TimelineAsset> cameraLevel1PlayableAssest, otherLevelsPlayableAssest;
    engine::Ref<engine::PlayableDirector> playableDirector;
    std::vector<engine::Ref<engine::Camera>> virtualCamera, virtialCameraForSecondBullet;
    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::Camera>> cameras;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Vector3 startPosition;
    engine::Vector3 startRotation;
    float distance = 5.0f, height = 1.0f;

    void Start() override;
    void LateUpdate() override;

    void PlayTime(const std::shared_ptr<const engine::TimelineAsset>& timeline);
    void ResetAll();
    // Points a virtual camera at `at`; with `follow` it keeps turning there, else it stops following.
    static void LookAt(engine::Camera& camera, engine::Transform* at, bool follow);

private:
    bool FirstLevelOfDowntown() const;
};
