/*
 * Gathers several kinds of damage into one health value and runs the car's destruction when it is
 * spent. The hit methods lead to DestroyThisCar, which destroyed_ limits to one run until OnEnable
 * clears it. Its order is local callback, reports and points, shared event, then the wreck.
 */
#include "city/TrafficCarHealth.h"

#include <cmath>

#include "city/DestroyableTrafficCar.h"
#include "city/VehicleComponents.h"
#include "core/HelperFunctionsTQ.h"
#include "core/LocalGameManager.h"
#include "core/QuestConstantsTQ.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "quests/QuestMessageBus.h"

void TrafficCarHealth::Awake() {
    currentHealth = _Health;
    m_CarComponents = gameObject().GetComponent<VehicleComponents>();
    if (destroyableCar)
        if (auto* wreck = destroyableCar->GetComponent<DestroyableTrafficCar>()) wreck->SetParent(&transform());
}

void TrafficCarHealth::OnEnable() { destroyed_ = false; }

void TrafficCarHealth::OnDisable() {
    // Listeners know the car by its handle trigger, so a car without one raises nothing.
    if (trafficCarDisabledEv.HasSubscribers() && m_CarComponents && m_CarComponents->handleTrigger)
        trafficCarDisabledEv.Raise(m_CarComponents->handleTrigger.get());
}

void TrafficCarHealth::OnCollisionEnter(engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag(kBulletTag)) Subtract(static_cast<float>(kBulletContactDamage));
}

void TrafficCarHealth::ApplyDamage(float amount, bool /*fire*/, const engine::Vector3& /*meleeHitPoint*/) {
    // Whole points only: 4.9 takes 4 and 0.9 takes nothing.
    Subtract(std::trunc(amount));
}

void TrafficCarHealth::OnHit(const shooter_kit::HitInfo& hit) {
    // Unlike ApplyDamage this keeps fractions: 49.5 damage leaves 0.5 of 50, and an ordinary car
    // survives.
    currentHealth -= hit.damage;
    if (currentHealth <= 0.0f || isGangstersVan) DestroyThisCar();
}

void TrafficCarHealth::OnHit(int damage) { Subtract(static_cast<float>(damage)); }

void TrafficCarHealth::Subtract(float amount) {
    currentHealth -= amount;
    if (currentHealth <= 0.0f) DestroyThisCar();
}

void TrafficCarHealth::DestroyThisCar() {
    if (destroyed_) return;
    // Set before the callbacks, so a listener that damages the car again cannot start a second
    // destruction.
    destroyed_ = true;
    onDestroy.Invoke();
    if (HelperFunctionsTQ::IsGamplaySceneLoaded()) {
        LocalGameManager* manager = LocalGameManager::instance.get();
        // The report depends on m_carType; isGangstersVan plays no part here.
        if (m_carType != TrafficCarType::GANGSTERVAN) {
            if (manager) manager->InvokeplayerVoilenceEvent(VictimType::TRAFFICCAR);
        } else if (!messageSent) {
            QuestMessageBus::Send(QuestConstantsTQ::GANGSTER_VAN_DESTROYED);
            // OnEnable does not clear this, so a re-enabled van does not send the message again.
            messageSent = true;
        }
        if (manager) manager->AddPoints(kDestroyPoints, transform().position());
    }
    if (trafficCarDestroyedEv.HasSubscribers() && m_CarComponents && m_CarComponents->handleTrigger)
        trafficCarDestroyedEv.Raise(m_CarComponents->handleTrigger.get());
    DestroyableTrafficCar* wreck = destroyableCar ? destroyableCar->GetComponent<DestroyableTrafficCar>() : nullptr;
    if (!wreck) {
        // Points and events have already gone out by now; only the wreck step and its sound are
        // skipped.
        engine::Debug::LogError("[city] " + gameObject().name() + " has no wreck model; the car cannot be wrecked");
        return;
    }
    wreck->DestroyTrafficCar();
    if (auto* sound = destroyableCar->GetComponent<engine::AudioSource>()) sound->Play();
}
