/*
 * Update copies the crossing's phase from the manager, and OnTriggerEnter uses that copy to decide
 * whether an arriving pedestrian must wait.
 */
#include "city/PedestrianStopGoTrigger.h"

#include "city/PedestrianController.h"
#include "city/PedestrianNavigation.h"
#include "city/PedestrianStopGoManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void PedestrianStopGoTrigger::Start() {
    if (!psgm) psgm = gameObject().GetComponentInParent<PedestrianStopGoManager>();
}

void PedestrianStopGoTrigger::Update() {
    if (psgm) StopWalking(psgm->GetStopWalking());
}

void PedestrianStopGoTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& body = other.gameObject();
    if (!body.CompareTag(pedestrian)) return;
    auto* navigation = body.GetComponentInParent<PedestrianNavigation>();
    if (!navigation) return;
    pn = navigation;
    // By now pn holds the arrival whatever the phase. Someone walking the other way, such as
    // direction 1 at a trigger set to 0, is let through.
    if (!stopWalking || navigation->GetDirection() != direction) return;
    pc = body.GetComponentInParent<PedestrianController>();
    if (pc && psgm) pc->StopMovingForLengthOfTime(psgm->GetCurWaitTime());
}
