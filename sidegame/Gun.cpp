/*
 * Fires instant ray shots and sorts each hit into a last-enemy finish, an ordinary target, a
 * barrel or plain scenery. Awake records the rest position, field of view and magazine size that
 * sway, zoom and reloading return to. Shoot spends AmmoIn, and its delayed coroutines play the
 * bolt sound or report an empty magazine. The zoom calls only set state; UpdateGun then moves the
 * camera towards it frame by frame, while UpdateFixedGun sways the gun in the physics step.
 */
#include "sidegame/Gun.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "platform/ragdoll/RagdollController.h"
#include "sidegame/BarrelExplosionScript.h"
#include "sidegame/BulletScript.h"
#include "sidegame/CharacterMotor.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/FPSController.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayTipHandler.h"
#include "sidegame/SniperSoundManager.h"

using engine::Vector3;

namespace {
void StopHeartBeat() {
    if (SniperSoundManager* sound = SniperSoundManager::Instance.get(); sound && sound->heartBeat) {
        sound->heartBeat->Stop();
    }
}
}  // namespace

// References left unset are looked up across the whole rig, inactive objects included.
void Gun::Awake() {
    rotationTemp = transform().localRotation();
    positionTemp = transform().localPosition();
    if (!audiosource) audiosource = GetComponent<engine::AudioSource>();
    if (!FPSmotor) FPSmotor = transform().root().gameObject().GetComponentInChildren<FPSController>(true);
    if (!inputController) inputController = transform().root().gameObject().GetComponentInChildren<FPSInputController>(true);
    Zooming = false;
    if (NormalCamera) fovTemp = NormalCamera->fieldOfView;
    // The larger magazine has to be set before AmmoIn is filled below, or sub-mode 3 would start
    // with the old ClipSize.
    if (SubMode() == 3) {
        ClipSize = 50;
        if (sniperScope && automaticRifle) {
            sniperScope->SetActive(false);
            automaticRifle->SetActive(true);
        }
    }
    AmmoIn = ClipSize;
    if (gunCamera && gunViewCameraPosition) {
        gunCamera->transform().SetParent(&transform());
        gunCamera->transform().SetPositionAndRotation(gunViewCameraPosition->position(),
                                                      gunViewCameraPosition->rotation());
    }
}

void Gun::Start() { normalPosition = transform().localPosition(); }

int Gun::SubMode() const {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->GetCurrentSelectedModeNo() : 0;
}

// Drops the zoom and restores the field of view at once, because UpdateGun no longer eases it
// while the gun is inactive.
void Gun::SetActive(bool active) {
    Active = active;
    gameObject().SetActive(active);
    Zooming = false;
    IndexZoom = 0;
    if (NormalCamera) NormalCamera->fieldOfView = fovTemp;
}

// UpdateGun uses this value both as the field of view to zoom to and as a factor of the zoomed
// mouse speed. Zero or less becomes 1, which keeps the field of view above zero.
void Gun::ZoomDelta(float value) {
    if (Active) zoomValue = value <= 0.0f ? 1.0f : value;
}

void Gun::Zoom(bool zoom) {
    Zooming = zoom;
    if (FPSmotor) FPSmotor->HideGun(!zoom);
}

// Steps through the zoom levels and then off. With three entries, four calls from unzoomed give
// index 0, 1, 2 and then unzoomed at index 0.
void Gun::ZoomToggle() {
    if (ZoomFOVLists.empty()) return;
    if (Zooming && IndexZoom + 1 >= static_cast<int>(ZoomFOVLists.size())) {
        Zooming = false;
        IndexZoom = 0;
        return;
    }
    if (Zooming) ++IndexZoom;
    Zooming = true;
}

const engine::Prefab& Gun::GetBullet() const {
    const int mode = SubMode();
    return mode == 1 || mode == 2 ? secondBullet : Bullets;
}

// Takes a clip out of the pack, but no more than the pack holds: ClipSize 30 and AmmoPack 20 give
// Clip_ 20 and an empty pack. Clip_ is separate from AmmoIn, the count that Shoot uses.
void Gun::UpdateGunAmmo() {
    if (InfinityAmmo) {
        Clip_ = ClipSize;
    } else {
        Clip_ = std::min(AmmoPack, ClipSize);
        AmmoPack = std::max(0, AmmoPack - ClipSize);
    }
    if (Clip_ > 0 && audiosource && SoundReloadEnd) audiosource->PlayOneShot(SoundReloadEnd);
}

void Gun::Kick() {
    if (FPSmotor) FPSmotor->Stun(KickPower);
}

void Gun::Tracer(const Vector3& to, float seconds) {
    if (SubMode() != 3 || !projectile || !bulletSpawnPoint) return;
    engine::GameObject* tracer =
        engine::Instantiate(projectile, bulletSpawnPoint->position(), transform().rotation());
    // The tween outlives this call, so it holds a Ref and tests it in case the tracer was
    // destroyed in flight.
    engine::Tweens::Move(tracer->transform(), to, seconds).OnComplete([ref = engine::Ref<engine::GameObject>(tracer)] {
        if (ref) engine::Destroy(ref.get());
    });
}

void Gun::AfterBodyShot() {
    if (AmmoIn <= 0) {
        StartCoroutine(EmptyMagazine());
    } else {
        StartCoroutine(BoltSound());
    }
}

// One call spends at most one round, however many rays BulletNum asks for. Each ray is resolved on
// its own and raises OnBulletFired once.
void Gun::Shoot() {
    if (!Active || AmmoIn <= 0) return;
    if (audiosource && SoundGunFire) audiosource->PlayOneShot(SoundGunFire);
    GameManager* manager = GameManager::Instance();
    engine::Camera* cam = NormalCamera.get();
    for (int i = 0; i < BulletNum && Bullets; ++i) {
        const Vector3 origin = cam ? cam->transform().position() : transform().position();
        const Vector3 dir = cam ? cam->transform().forward() : transform().forward();
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin, dir, hit, kRange)) {
            Kick();
            Tracer(origin + dir * kRange, 0.1f);
            OnBulletFired.Invoke();
            continue;
        }
        engine::GameObject& hitObject = hit.collider->gameObject();
        const bool tagged = hitObject.CompareTag("Enemy") || hitObject.CompareTag("Head");
        // The tag is on the collider that was hit while the health may sit on a parent, so the
        // search goes upwards.
        EnemyHealthManager* health = tagged ? hitObject.GetComponentInParent<EnemyHealthManager>(true) : nullptr;
        if (tagged && !health) {
            engine::Debug::LogWarning("[sidegame] shot hit \"" + hitObject.name() +
                                      "\", tagged as a target but with no health; counted as a plain hit");
        }
        if (health) {
            const bool head = hitObject.CompareTag("Head");
            const int hp = health->m_Health;
            // An ordinary hit passes 100 damage, so an enemy with 1 to 100 health counts as about
            // to fall. A last enemy with 150 health still takes the ordinary path below.
            const bool lastEnemy = health->civilianType == CivilianType::ENEMEY && manager &&
                                   manager->currentRemaingEnemies <= 1 && hp >= 1 && hp <= 100;
            if (lastEnemy) {
                if (!manager->canTakeAllHeadShots || head) {
                    if (const engine::Prefab& bullet = GetBullet(); bullet && bulletSpawnPoint) {
                        engine::GameObject* flying = engine::Instantiate(bullet, bulletSpawnPoint->position(),
                                                                         bulletSpawnPoint->rotation());
                        if (auto* script = flying->GetComponent<BulletScript>()) {
                            // This branch applies no damage itself; the bullet script is handed
                            // the target, the hit point and the head flag.
                            script->ShotBullet(true, &hitObject, hit.point, head, false);
                        }
                    }
                    StopHeartBeat();
                    if (inputController) {
                        inputController->HideAim();
                        inputController->LastBulletFired();
                    }
                    if (MuzzleFX && MuzzlePoint) {
                        engine::GameObject* flash = engine::Instantiate(MuzzleFX, MuzzlePoint->position(),
                                                                        MuzzlePoint->rotation(), MuzzlePoint.get());
                        engine::Destroy(flash, 3.0f);
                    }
                    OnBulletFired.Invoke();
                    // Leaves the whole shot, so further rays are not cast and AmmoIn keeps its
                    // value.
                    return;
                }
                Kick();
                // While headshots are demanded, a body shot must not finish the last enemy, so the
                // hit is passed on with zero damage.
                health->ApplyDamage(0, false);
                AfterBodyShot();
                OnBulletFired.Invoke();
                if (GamePlayTipHandler* tips = GamePlayTipHandler::Instance()) {
                    tips->ShowCautionScreen("ATTENTION", "TAKE A HEADSHOT");
                }
                return;
            }
            Kick();
            if (health->civilianType == CivilianType::ENEMEY && hp > 0) {
                // The label is meant for a hit that covers all remaining health: it can show at
                // 100 or less, but not at 150.
                if (health->GetComponent<ragdoll::RagdollController>() && hp <= 100) {
                    ShoWTextOnUI(health->transform(), head);
                }
                health->ApplyDamage(100, head);
            } else if (health->civilianType == CivilianType::Other || health->civilianType == CivilianType::Helper) {
                health->ApplyDamage(100, false);
            } else if (auto* own = hitObject.GetComponent<EnemyHealthManager>()) {
                // An enemy already at zero health lands here, for example. The component must be
                // on the hit object itself, not on a parent.
                own->ApplyDamage(100, false);
            }
            Tracer(hit.point, 0.5f);
        } else if (auto* barrel = hitObject.GetComponent<BarrelExplosionScript>()) {
            // A barrel gives neither kick nor tracer.
            barrel->DoAction();
        } else {
            Tracer(hit.point, 0.5f);
            Kick();
        }
        OnBulletFired.Invoke();
    }
    --AmmoIn;
    // Damage and event handlers run before this point and can hide the gun, so the coroutines
    // start only while it is active.
    if (gameObject().activeInHierarchy()) {
        if (AmmoIn <= 0) {
            StartCoroutine(EmptyMagazine());
        } else {
            StartCoroutine(BoltSound());
        }
    }
}

engine::Coroutine Gun::EmptyMagazine() {
    co_await engine::WaitForSeconds(0.5f);
    if (inputController) inputController->BulletAnimationCompleted();
    StopHeartBeat();
}

engine::Coroutine Gun::BoltSound() {
    // Real time keeps the bolt sound half a second after the shot even in slow motion, whereas
    // EmptyMagazine waits in scaled time.
    co_await engine::WaitForSecondsRealtime(0.5f);
    if (audiosource && SoundBoltEnd) audiosource->PlayOneShot(SoundBoltEnd);
}

void Gun::ShoWTextOnUI(engine::Transform& target, bool headShot) {
    if (!uiKillShot) return;
    // The label floats above the target's origin by its height scale plus one: a scale of 1 gives
    // 2 units.
    const Vector3 at = target.position() + Vector3::up * (target.lossyScale().y + 1.0f);
    if (engine::GameObject* label = PlaceShotLabel(uiKillShot, NormalCamera.get(), at, headShot)) {
        engine::Destroy(label, 2.0f);
    }
}

// Returns the label even when its text is hidden, so the caller can still destroy it. Null means
// there was no prefab.
engine::GameObject* Gun::PlaceShotLabel(const engine::Prefab& prefab, engine::Camera* camera,
                                        const Vector3& world, bool headShot) {
    if (!prefab) return nullptr;
    engine::GameObject* label = engine::Instantiate(prefab);
    auto* text = label->GetComponentInChildren<engine::ui::Text>(true);
    if (text) text->text = headShot ? "HEADSHOT" : "BODYSHOT";
    const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : Vector3::zero;
    if (!text || !camera || screen.z <= 0.0f) {
        // Nothing to project through, or the point is behind the view: nothing to show on screen.
        if (text) text->gameObject().SetActive(false);
        return label;
    }
    text->transform().SetPosition({screen.x, screen.y, 0.0f});
    text->transform().SetRotation(engine::Quaternion::identity);
    return label;
}

void Gun::UpdateGun() {
    if (!Active) return;
    if (FPSmotor) {
        const float mult = Zooming ? MouseSensitiveZoom : MouseSensitive;
        FPSmotor->sensitivityXMult = FPSmotor->sensitivityYMult = mult;
    }
    // Computed after the motor has received its multiplier, so a new zoom reaches the mouse one
    // frame later. With zoomValue 20 and MouseSensitive 1 the result is 0.32.
    if (Zooming && !ZoomFOVLists.empty()) MouseSensitiveZoom = zoomValue * MouseSensitive * 0.016f;
    if (NormalCamera) {
        const float goal = Zooming ? (ZoomFOVLists.empty() ? NormalCamera->fieldOfView : zoomValue) : fovTemp;
        // Each call closes a tenth of the gap: from 60 towards 20 it gives 56, then 52.4. Zooming
        // with an empty list makes the goal the current value, so nothing moves.
        NormalCamera->fieldOfView += (goal - NormalCamera->fieldOfView) / 10.0f;
    }
    // The gun's sounds deepen with slow motion, but no further than half pitch: a time scale of
    // 0.2 still gives 0.5.
    if (audiosource) audiosource->pitch = std::max(engine::Time::timeScale(), 0.5f);
}

// Eases the gun towards a goal that circles positionTemp. The speed used is half the motor's
// velocity, so a velocity of 6 gives factor 1.4, 3 gives 1, and 1 gives 0.02, which leaves the gun
// almost still.
void Gun::UpdateFixedGun() {
    if (!Active || !FPSmotor) return;
    float speed = FPSmotor->motor ? FPSmotor->motor->velocity().magnitude() / 2.0f : 0.0f;
    speed = std::min(speed, 10.0f);
    const float factor = speed > 2.0f ? 1.4f : (speed < 1.0f ? 0.02f : 1.0f);
    const float t = engine::Time::time();
    const Vector3 goal{positionTemp.x + 0.002f * std::sin(factor * t * 5.0f),
                       positionTemp.y + 0.003f * std::cos(factor * t * 10.0f), positionTemp.z};
    // A step of 0.02 s gives 0.08; the clamp keeps a very long step from overshooting the goal.
    const float k = engine::Mathf::Clamp(4.0f * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    transform().SetLocalPosition(transform().localPosition() + (goal - transform().localPosition()) * k);
}
