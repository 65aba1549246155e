#pragma once
// The bullet that flies under the bullet camera. The flight runs at time scale 0 on a real-time tween; the
// impact kills the target, throws its ragdoll and ramps time from 0 back to 1, after which the rifle hears
// `BulletAnimationCompleted` exactly once.
//
// Choices recorded here:
// - The bullet camera always ends: a target that is gone by the impact, or carries no health component,
//   ends it at once with physics step 0.02, time scale 1 and `BulletAnimationCompleted`.
// - A virtual-camera list too short for the camera a step names skips that step with a log line.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody;
class TimelineAsset;
class Transform;
}  // namespace engine

class BulletScript : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    engine::Ref<engine::GameObject> target;
    engine::Vector3 hitPoint;
    bool headShot = false, isLastEnemy = false, shotBullet = false;
    engine::Ref<engine::Rigidbody> ridibody;
    float bulletSpeed = 1.5f;
    engine::Ease curve = engine::Ease::InOutSine;
    float lifeTime = 3.0f;
    engine::Ref<engine::GameObject> firstPart, middlePart, lastPart, particle, particleLast;
    engine::Ref<engine::Transform> bulletRotatingTargetSecondBullet;
    bool secondBullet = false;
    std::shared_ptr<const engine::TimelineAsset> bulletCameraAsset;
    engine::Ref<engine::AudioSource> audioSource;
    Clip shootAnimationClip, lastPartSeparateClip, midPartSeparateClip, bulletSuspenseClip, lastPersonEndingClip;
    engine::Prefab uiKill, blood, bloodSmall;
    std::string DamageMethodName = "Damage";
    int Damage = 100;
    std::string DoHitMethodName = "DoHit";

    void Awake() override;

    void ShotBullet(bool cameraEffect, engine::GameObject* hitObject, const engine::Vector3& point, bool head,
                    bool suspense);
    void Complete();
    void RunningChecking();
    void SeperateMiddlePart();
    void SeperateEndPart();
    void PlayyBulletSuspenceSound() { PlaySoundEffect(bulletSuspenseClip); }
    void PlaySoundEffect(const Clip& clip);
    void SetTime(float timeScale, float fixedStep);
    const engine::Prefab& GetBlood() const;
    void DisableCamera() {}

private:
    void EnableCamera();
    void Finish();
    void HideMesh();
    engine::Coroutine TimeRamp();
    engine::Coroutine EndSound();
};
