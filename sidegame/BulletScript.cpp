/*
 * Carries a shot from launch to the moment the input controller is told it is over. A plain shot
 * reports at once. A camera shot freezes time, flies on a tween and lands in Complete, which deals
 * the damage and then ends either through TimeRamp, when there is a ragdoll, or through Finish.
 * Time scale and physics step are global, so each of these endings has to put them back to 1 and
 * 0.02.
 */
#include "sidegame/BulletScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "platform/ragdoll/RagdollController.h"
#include "sidegame/CameraFollowBullet.h"
#include "sidegame/Dam.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/FPSController.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/Gun.h"
#include "sidegame/Hit_Body.h"
#include "sidegame/SniperSoundManager.h"

using engine::Time;
using engine::Vector3;

namespace {
constexpr std::size_t kImpactCamera = 4;  // the fifth virtual camera
constexpr std::size_t kNearHitCamera = 2;  // the third

// Returns null for an index past the list as well as for an empty entry, so callers must test the
// result. The log counts from 1: index 4 is reported as camera 5.
engine::Camera* VirtualCameraAt(CameraFollowBullet& rig, std::size_t index) {
    if (index < rig.virtualCamera.size() && rig.virtualCamera[index]) return rig.virtualCamera[index].get();
    engine::Debug::LogWarning("[sidegame] bullet camera: no virtual camera " + std::to_string(index + 1) +
                              ", its turn is skipped");
    return nullptr;
}
}  // namespace

void BulletScript::Awake() {
    ridibody = GetComponent<engine::Rigidbody>();
    if (ridibody) ridibody->SetVelocity(Vector3::zero);
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void BulletScript::ShotBullet(bool cameraEffect, engine::GameObject* hitObject, const Vector3& point, bool head,
                              bool /*suspense*/) {
    // Without the camera there is no flight to wait for: the controller is released right away and
    // the object is removed after 5 seconds.
    if (!cameraEffect) {
        shotBullet = true;
        engine::Destroy(&gameObject(), 5.0f);
        if (auto* input = engine::FindObjectOfType<FPSInputController>()) input->BulletAnimationCompleted();
        return;
    }
    PlaySoundEffect(shootAnimationClip);
    headShot = head;
    if (SniperSoundManager* sound = SniperSoundManager::Instance.get(); sound && sound->ambientSource) {
        sound->ambientSource->Play();
    }
    isLastEnemy = true;
    EnableCamera();
    target = hitObject;
    hitPoint = point;
    shotBullet = true;
    // The whole scene stands still during the flight; the tween below moves only because
    // SetUpdate(true) takes it off scaled time.
    Time::SetTimeScale(0.0f);
    // Sets the forward direction that Complete later uses to push the ragdoll along the line of
    // flight.
    transform().LookAt(point);
    // `bulletSpeed` is a duration here: at 1.5 the flight lasts 1.5 seconds whatever the distance.
    engine::Tweens::Move(transform(), point, bulletSpeed)
        .SetUpdate(true)
        .SetEase(curve)
        .OnComplete([self = engine::Ref<BulletScript>(this)] {
            if (self) self->Complete();
        });
    if (auto* look = engine::FindObjectOfType<FPSController>()) look->HideGun(false);
    if (GamePlayUIHandler* ui = GamePlayUIHandler::Instance()) ui->HideGamePlayUI();
}

void BulletScript::EnableCamera() {
    auto* rig = engine::FindObjectOfType<CameraFollowBullet>();
    if (!rig) return;
    // The second bullet has its own camera list and aim point. Otherwise the cameras aim at the
    // first part if there is one, else at the bullet itself.
    for (auto& cam : secondBullet ? rig->virtialCameraForSecondBullet : rig->virtualCamera) {
        engine::Transform* at = secondBullet ? bulletRotatingTargetSecondBullet.get()
                                             : (firstPart ? &firstPart->transform() : &transform());
        if (cam) CameraFollowBullet::LookAt(*cam, at, true);
    }
    if (auto* own = rig->GetComponent<engine::Camera>()) own->SetEnabled(true);
    // From now on the rig's LateUpdate rides behind this bullet.
    rig->target = &transform();
    rig->PlayTime(bulletCameraAsset);
    for (auto& cam : rig->cameras) {
        if (cam) cam->SetEnabled(false);
    }
}

void BulletScript::Complete() {
    Time::SetFixedDeltaTime(0.02f);
    // The target is held by reference and may have been destroyed during the flight, hence the
    // test before use.
    EnemyHealthManager* health = target ? target->GetComponentInParent<EnemyHealthManager>(true) : nullptr;
    if (!health) {
        engine::Debug::LogWarning("[sidegame] bullet camera: the target is gone or has no health; ending now");
        HideMesh();
        // Time is still frozen here, so leaving without Finish would keep the game at scale 0 and
        // the controller waiting.
        Finish();
        engine::Destroy(&gameObject(), lifeTime);
        return;
    }
    auto* ragdollRig = target->GetComponentInParent<ragdoll::RagdollController>(true);
    health->ApplyDamage(100, headShot);
    if (ragdollRig) {
        if (uiKill) {
            GameManager* level = GameManager::Instance();
            Gun::PlaceShotLabel(uiKill, level ? level->mainCamForOffscreenIndicator.get() : nullptr,
                                target->transform().position(), headShot);
        }
        if (SniperSoundManager::Instance) StartCoroutine(EndSound());
        // A negative index, for a part that is not among the ragdoll's bones, becomes bone 0.
        const int bone = std::max(0, ragdollRig->IndexOf(&target->transform()));
        ragdollRig->StartRagdoll(bone, transform().forward() * 30.0f, transform().forward() * 2.0f);
    }
    auto* rig = engine::FindObjectOfType<CameraFollowBullet>();
    if (rig && rig->bulletEffect) rig->bulletEffect->SetActive(false);
    HideMesh();
    if (rig) {
        // Tested again because the damage above may have removed the target; a null aim is
        // accepted by LookAt.
        engine::Transform* at = target ? &target->transform() : nullptr;
        if (secondBullet) {
            for (auto& cam : rig->virtialCameraForSecondBullet) {
                // Follow is off, so the cameras turn to the victim once and then hold still while
                // the body falls.
                if (cam) CameraFollowBullet::LookAt(*cam, at, false);
            }
        } else if (engine::Camera* cam = VirtualCameraAt(*rig, kImpactCamera)) {
            CameraFollowBullet::LookAt(*cam, at, false);
        }
    }
    if (ridibody) ridibody->SetVelocity(transform().forward() * 5000.0f);
    // Exactly one branch may end the shot, since both paths report to the input controller.
    if (ragdollRig) {
        StartCoroutine(TimeRamp());
    } else {
        Finish();
        engine::Destroy(&gameObject(), lifeTime);
    }
}

void BulletScript::Finish() {
    Time::SetFixedDeltaTime(0.02f);
    Time::SetTimeScale(1.0f);
    if (auto* input = engine::FindObjectOfType<FPSInputController>()) input->BulletAnimationCompleted();
}

// Lets the ragdoll move for a moment, freezes it, then eases time back to normal and releases the
// controller.
engine::Coroutine BulletScript::TimeRamp() {
    co_await engine::WaitForEndOfFrame{};
    // The next wait counts scaled time and would never end at scale 0.
    Time::SetTimeScale(1.0f);
    co_await engine::WaitForSeconds(0.06f);
    Time::SetTimeScale(0.0f);
    // A finer physics step while time is slow, so that the body's motion does not look jerky; it
    // is undone after the loop.
    Time::SetFixedDeltaTime(0.008f);
    while (Time::timeScale() < 1.0f) {
        // From 0 to 1 in steps of 0.005 takes about 200 rounds of 0.015 seconds, so at least about
        // 3 real seconds.
        Time::SetTimeScale(Time::timeScale() + 0.005f);
        // Has to be a real-time wait, as the scale starts from 0.
        co_await engine::WaitForSecondsRealtime(0.015f);
    }
    Time::SetFixedDeltaTime(0.02f);
    if (auto* input = engine::FindObjectOfType<FPSInputController>()) input->BulletAnimationCompleted();
    Time::SetTimeScale(1.0f);
    engine::Destroy(&gameObject(), lifeTime);
}

engine::Coroutine BulletScript::EndSound() {
    if (audioSource) audioSource->Stop();
    SniperSoundManager* sound = SniperSoundManager::Instance.get();
    if (sound) sound->PlayEnemyKilledSound();
    PlaySoundEffect(lastPersonEndingClip);
    if (sound && isLastEnemy && sound->crowdScreaming) sound->crowdScreaming->Play();
    co_await engine::WaitForSecondsRealtime(1.0f);
    // Fetched again because the manager may have gone during the one-second wait.
    sound = SniperSoundManager::Instance.get();
    if (sound && sound->gamePlayAudioSource) sound->gamePlayAudioSource->volume = 1.0f;
}

void BulletScript::RunningChecking() {
    if (!target) return;
    // Acts only within 1 unit of the hit point; farther away the call does nothing.
    if ((transform().position() - hitPoint).magnitude() >= 1.0f) return;
    Dam dam{static_cast<float>(Damage), engine::Ref<engine::GameObject>(&gameObject()), 20.0f, 5.0f};
    if (auto* effect = target->GetComponent<Hit_Body>(); effect && effect->ParticleFlow) {
        engine::Instantiate(effect->ParticleFlow, hitPoint, target->transform().rotation(), &target->transform());
    }
    // Receivers are found by method name up the parent chain, so `DamageMethodName` has to match
    // the name they registered.
    target->SendMessageUpwards(DamageMethodName, dam);
    gameObject().SendMessageUpwards(DoHitMethodName);
    shotBullet = false;
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(0.02f);
    HideMesh();
    if (auto* rig = engine::FindObjectOfType<CameraFollowBullet>()) {
        if (engine::Camera* cam = VirtualCameraAt(*rig, kNearHitCamera)) {
            CameraFollowBullet::LookAt(*cam, &target->transform(), false);
        }
        // Stops the rig from riding along as the hidden bullet flies on.
        rig->target = nullptr;
    }
    // Here `bulletSpeed` is a velocity, unlike in ShotBullet, where it is the tween's duration.
    if (ridibody) ridibody->SetVelocity(transform().forward() * bulletSpeed);
    Invoke("DestroyBullet", 3.0f, [this] { engine::Destroy(&gameObject()); });
}

void BulletScript::SeperateMiddlePart() {
    PlaySoundEffect(midPartSeparateClip);
    PlaySoundEffect(bulletSuspenseClip);
    if (particle) particle->SetActive(true);
    // Detached, the part no longer moves with the bullet and is left behind.
    if (middlePart) middlePart->transform().SetParent(nullptr);
}

void BulletScript::SeperateEndPart() {
    PlaySoundEffect(lastPartSeparateClip);
    if (particleLast) particleLast->SetActive(true);
    if (lastPart) lastPart->transform().SetParent(nullptr);
}

void BulletScript::PlaySoundEffect(const Clip& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void BulletScript::SetTime(float timeScale, float fixedStep) {
    Time::SetTimeScale(timeScale);
    Time::SetFixedDeltaTime(fixedStep);
}

const engine::Prefab& BulletScript::GetBlood() const {
    GameManager* manager = GameManager::Instance();
    // The small effect is for mode 0 only; without a level manager the normal one is used.
    return manager && manager->GetCurrentSelectedModeNo() == 0 ? bloodSmall : blood;
}

// Hides the renderers and leaves the object active, because TimeRamp and EndSound still run on it.
void BulletScript::HideMesh() {
    for (auto* renderer : GetComponentsInChildren<engine::MeshRenderer>()) renderer->SetEnabled(false);
}
