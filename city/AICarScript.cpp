/*
 * Runs two independent checks on a chase car: Update compares the range kept by ZELMAR with the
 * stopping distance every frame, while a repeating timer measures the distance to the target. Once
 * StopChase sets chaseSuccessfull both go quiet; coolDownEventCalled silences only the timer.
 */
#include "city/AICarScript.h"

#include "city/Cop.h"
#include "city/ZELMAR.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void AICarScript::Start() {
    m_ZelmarCar = GetComponent<ZELMAR>();
    ENGINE_INVOKE_REPEATING(RangeCheck, kRangeFirst, kRangePeriod);
}

void AICarScript::Update() {
    ZELMAR* car = m_ZelmarCar.get();
    if (!car || chaseSuccessfull || !car->initialized) return;
    if (car->policeAddons.EnemyRange > stoppingDistance) return;
    StopChase();
}

void AICarScript::StopChase() {
    ZELMAR& car = *m_ZelmarCar;
    if (auto* rb = GetComponent<Rigidbody>()) rb->SetIsKinematic(true);
    for (const auto& wheel : car.m_Wheels)
        if (wheel) wheel->motorTorque = 0.0f;
    gameObject().SetTag(kParkedTag);
    car.policeAddons.StopChaseSound();
    car.SetEnabled(false);
    if (mapIcon) mapIcon->SetActive(false);
    // Returning here leaves chaseSuccessfull false and skips the delayed call below, so the body
    // stays kinematic.
    if (!copTemplate || !*copTemplate || !copInstantiatePoint) return;
    GameObject* cop = Instantiate(*copTemplate, copInstantiatePoint->position(), copInstantiatePoint->rotation());
    spawnedCop = cop;
    if (cop)
        if (auto* officer = cop->GetComponent<Cop>()) officer->SetCopCar(gameObject());
    chaseSuccessfull = true;
    Invoke("EnableCarPhysics", kPhysicsBackSeconds, [this] {
        if (auto* rb = GetComponent<Rigidbody>()) rb->SetIsKinematic(false);
    });
}

void AICarScript::RangeCheck() {
    const ZELMAR* car = m_ZelmarCar.get();
    if (!car || coolDownEventCalled || chaseSuccessfull || !car->policeAddons.Target) return;
    const float d = Vector3::Distance(transform().position(), car->policeAddons.Target->transform().position());
    // A distance of exactly coolDownDistance already counts as away. Without subscribers the flag
    // stays unset, so a later tick can still report.
    if (d < coolDownDistance || !playerOutOfRangeEvent.HasSubscribers()) return;
    playerOutOfRangeEvent.Raise();
    coolDownEventCalled = true;
}

// The officer goes first, after two seconds, and the car a second later.
void AICarScript::Despawn() {
    if (spawnedCop) Destroy(spawnedCop.get(), kCopDespawnSeconds);
    Destroy(&gameObject(), kCarDespawnSeconds);
}
