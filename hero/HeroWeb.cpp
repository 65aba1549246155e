/*
 * Carries one thrown web from launch to removal. Start arms a miss timer and Update drives the
 * flight; the first usable collision cancels the timer, attaches the web to what it hit and picks
 * the outcome for a pedestrian, a car or anything else. The flags stop and touched_ are never
 * lowered here, so a web serves for a single hit.
 */
#include "hero/HeroWeb.h"

#include "city/DestroyablePedestrian.h"
#include "city/DestroyableTrafficCar.h"
#include "city/HumanoidAi.h"
#include "city/TrafficCarHealth.h"
#include "core/HelperFunctionsTQ.h"
#include "core/LocalGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectApi.h"

void HeroWeb::OnEnable() { rb = GetComponent<engine::Rigidbody>(); }

void HeroWeb::Start() {
    m_BoxCollider = GetComponent<engine::BoxCollider>();
    ENGINE_INVOKE(Expire, kMissSeconds);
}

void HeroWeb::Expire() { engine::Destroy(&gameObject()); }

void HeroWeb::Update() {
    // Rewritten on each update, so drag or gravity cannot build up, and turning the web also turns
    // its flight.
    if (!stop && rb) rb->SetVelocity(transform().forward() * speed);
}

void HeroWeb::SwitchColliderOff() {
    if (m_BoxCollider) m_BoxCollider->SetEnabled(false);
}

void HeroWeb::Stick(engine::Transform& to) {
    // Raised before the velocity is zeroed, so Update does not write the flight speed back.
    stop = true;
    if (rb) {
        rb->SetVelocity(engine::Vector3::zero);
        rb->SetIsKinematic(true);
    }
    transform().SetParent(&to, true);
}

void HeroWeb::SpawnEffect(engine::Transform& on) {
    if (!explosion) return;
    // Parented to the struck object rather than to the web, so the effect can play its 1.2 s
    // although the web goes after 1 s.
    engine::GameObject* fx = engine::Instantiate(explosion, transform().position(), transform().rotation(), &on);
    if (fx) engine::Destroy(fx, kEffectSeconds);
}

void HeroWeb::OnCollisionEnter(engine::Collision& collision) {
    if (touched_) return;
    engine::Collider* collider = collision.collider();
    engine::GameObject* hitObject = collision.gameObject();
    if (!collider || !hitObject) return;
    // Set only after the null checks, so a contact without a collider or object does not use up
    // the web's one hit.
    touched_ = true;
    // A hit at 9.5 s would otherwise leave the web 0.5 s on its target instead of the full second.
    CancelInvoke("Expire");
    LocalGameManager* manager = LocalGameManager::instance.get();
    auto* pedestrian = collider->GetComponent<DestroyablePedestrian>();
    auto* carHealth = collider->GetComponent<TrafficCarHealth>();
    auto* enemy = hitObject->GetComponent<HumanoidAi>();
    if (pedestrian) {
        Stick(hitObject->transform());
        pedestrian->SpecialKill();
        SwitchColliderOff();
        transform().SetLocalScale({0.4f, 0.4f, 0.4f});
        if (manager) manager->AddPoints(kHitPoints, transform().position());
        SpawnEffect(hitObject->transform());
        if (manager) manager->AddPoints(kHitPoints);
    } else if (carHealth && carHealth->enabled()) {
        Stick(hitObject->transform());
        if (engine::GameObject* wreck = carHealth->destroyableCar.get()) {
            if (auto* destroyable = wreck->GetComponent<DestroyableTrafficCar>()) destroyable->DestroyTrafficCar();
            if (auto* sound = wreck->GetComponent<engine::AudioSource>()) sound->Play();
            if (manager && HelperFunctionsTQ::IsGamplaySceneLoaded()) {
                manager->AddPoints(kHitPoints, transform().position());
                manager->AddPoints(kHitPoints);
            }
        }
    } else {
        Stick(hitObject->transform());
        SwitchColliderOff();
        if (enemy) {
            SpawnEffect(hitObject->transform());
            enemy->TakeDamage(static_cast<int>(kEnemyDamage));
        }
    }
    engine::Destroy(&gameObject(), kStickSeconds);
}
