/*
 * Catches pullable objects that enter the trigger and damages nearby enemies on a repeating timer
 * that lives from OnEnable to OnDisable.
 */
#include "hero/TornaddoManager.h"

#include "city/HumanoidAi.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/Collider.h"
#include "hero/PullAble.h"

void TornaddoManager::OnEnable() { InvokeRepeating("DoAction", 1.0f, 1.0f, [this] { DoAction(); }); }

void TornaddoManager::OnDisable() {
    CancelInvoke("DoAction");
    // What is still held is looked up among this object's children, not in a list of its own.
    for (QRV::PullAble* pulled : gameObject().GetComponentsInChildren<QRV::PullAble>(true)) pulled->AfterPulled();
}

void TornaddoManager::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& target = other.gameObject();
    QRV::PullAble* pull = target.GetComponent<QRV::PullAble>();
    // Tested before the retagging, so a finished object keeps its tag and layer.
    if (!pull || pull->Die()) return;
    target.SetTag(kPulledTag);
    target.SetLayer(kPulledLayer);
    pull->SetValues(wayPoints, speeds);
}

int TornaddoManager::DoAction() {
    const engine::Vector3 at = transform().position();
    int hit = 0;
    for (HumanoidAi* ai : engine::FindObjectsOfType<HumanoidAi>()) {
        // Height counts towards the distance, and an enemy at exactly 10 m is still hit.
        if ((ai->transform().position() - at).magnitude() > kDamageRadius) continue;
        ai->TakeDamage(kDamagePerSecond);
        ++hit;
    }
    return hit;
}
