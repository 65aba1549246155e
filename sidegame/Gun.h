#pragma once
// One rifle of the rig: its shot (a ray from the centre of the main camera), magazine, zoom field of view,
// sway and sounds.
//
// Choices recorded here:
// - In sub-mode 3 the tracer of a shot that hits nothing flies to the ray's end, 2000 units out, in 0.1 s.
// - A collider tagged "Enemy" or "Head" with no health component on it or a parent counts as any other hit
//   (kick and tracer), with a log line.
// - The floating shot label is a screen overlay pinned to the target's screen point, so it is not turned to
//   face the camera (an overlay always faces it).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class FPSController;
class FPSInputController;

class Gun : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static constexpr float kRange = 2000.0f;

    bool Active = true;
    engine::Prefab Bullets, secondBullet, projectile, MuzzleFX;
    float LifeTimeBullet = 5.0f;
    engine::Ref<engine::Transform> bulletSpawnPoint, MuzzlePoint, gunViewCameraPosition;
    engine::Ref<engine::Camera> NormalCamera, gunCamera;
    float FireRate = 0.2f, KickPower = 10.0f;
    std::vector<float> ZoomFOVLists;
    int IndexZoom = 0;
    float zoomValue = 1.0f;
    engine::Vector2 Offset;
    Clip SoundGunFire, SoundBoltEnd, SoundBoltStart, SoundReloadStart, SoundReloadEnd;
    engine::Ref<engine::AudioSource> audiosource;
    float MouseSensitive = 1.0f, MouseSensitiveZoom = 0.01f;
    bool Zooming = false;
    int BulletNum = 1, ClipSize = 30, AmmoIn = 1, Clip_ = 30, AmmoPack = 90, AmmoPackMax = 90;
    bool InfinityAmmo = true;
    float fovTemp = 60.0f;
    engine::Quaternion rotationTemp;
    engine::Vector3 positionTemp, normalPosition;
    engine::Ref<FPSController> FPSmotor;
    engine::Ref<FPSInputController> inputController;
    engine::Ref<engine::GameObject> sniperScope, automaticRifle;
    engine::Prefab uiKillShot;
    engine::Action<> OnBulletFired, OnEnemyKilled, OnCivilianKilled;

    void Awake() override;
    void Start() override;
    void Update() override { UpdateGun(); }
    void FixedUpdate() override { UpdateFixedGun(); }

    virtual void UpdateFixedGun();
    virtual void UpdateGun();
    virtual void ZoomDelta(float value);
    virtual void Reload() { AmmoIn = ClipSize; }
    virtual void Zoom(bool zoom);
    virtual void ZoomToggle();
    virtual void OffsetAdjust(float x, float y) { Offset += engine::Vector2{x, y}; }
    virtual void ShootAnimation() {}
    virtual void Shoot();
    virtual void UpdateGunAmmo();

    void SetActive(bool active);
    const engine::Prefab& GetBullet() const;
    void ShoWTextOnUI(engine::Transform& target, bool headShot);
    // Spawns a shot label (a screen canvas with a text) and pins its text to the screen point of `world` seen
    // through `camera`; without a camera, or behind it, the text stays hidden.
    static engine::GameObject* PlaceShotLabel(const engine::Prefab& prefab, engine::Camera* camera,
                                              const engine::Vector3& world, bool headShot);

private:
    int SubMode() const;
    void Kick();
    void Tracer(const engine::Vector3& to, float seconds);
    void AfterBodyShot();
    engine::Coroutine EmptyMagazine();
    engine::Coroutine BoltSound();
};
