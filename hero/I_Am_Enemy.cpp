/*
 * Moves an enemy between normal AI control, a waypoint flight and a short pause after a kick.
 * SetValues begins the flight, Update flies it, and OnTriggerEnter schedules AfterPulled at the
 * last waypoint, while the tornado's end calls it directly. startMove marks a flight under way and
 * die a finished one; StandUp hands control back only when neither is set.
 */
#include "hero/I_Am_Enemy.h"

#include "city/HumanoidAi.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/EventManager.h"
#include "hero/PullFlight.h"

void I_Am_Enemy::Awake() {
    ai_ = gameObject().GetComponent<HumanoidAi>();
    body_ = gameObject().GetComponent<engine::Rigidbody>();
    agent_ = gameObject().GetComponent<engine::NavMeshAgent>();
    tornadoSubscription_ = QRV::EventManager::onTorandoChangeEvent.Subscribe([this](bool v) { OnTornadoStateChange(v); });
}

// The handler captures a bare this, so the subscription must not outlive the enemy.
void I_Am_Enemy::OnDestroy() { tornadoSubscription_.Reset(); }

void I_Am_Enemy::SetValues(const std::vector<engine::Ref<engine::GameObject>>& myArray,
                           const std::vector<float>& newSpeeds) {
    CancelInvoke("StandUp");
    wp = myArray;
    speeds = newSpeeds;
    startMove = true;
    if (body_) body_->SetIsKinematic(true);
    if (ai_) ai_->SetEnabled(false);
    if (agent_) agent_->SetEnabled(false);
    // The index is valid only from three children up: with two, 2 > 2 is false and nothing is
    // hidden.
    if (transform().childCount() > kHiddenChild) transform().GetChild(kHiddenChild)->gameObject().SetActive(false);
}

void I_Am_Enemy::Update() {
    if (startMove) QRV::FlyToWaypoint(transform(), wp, speeds, WpIndex);
}

void I_Am_Enemy::OnTriggerEnter(engine::Collider& other) {
    if (die || !startMove) return;
    if (QRV::StepOnWaypoint(transform(), wp, WpIndex, other) != QRV::WaypointStep::ReachedLast) return;
    die = true;
    // Ends the flight during the delay and makes OnTornadoStateChange return early, so a tornado
    // ending in that half second leaves the kill to the timer.
    startMove = false;
    Invoke("AfterPulled", kKillDelay, [this] { AfterPulled(); });
}

void I_Am_Enemy::AfterPulled() {
    if (ai_) {
        ai_->currentHealth = 0;
        ai_->Dead();
    }
    if (body_) body_->SetIsKinematic(false);
    transform().SetParent(nullptr);
}

void I_Am_Enemy::OnTornadoStateChange(bool val) {
    if (val || !startMove) return;
    CancelInvoke("AfterPulled");
    startMove = false;
    AfterPulled();
    die = true;
}

void I_Am_Enemy::PauseForAWhile() {
    if (startMove || die) return;
    if (ai_) ai_->SetEnabled(false);
    if (agent_) agent_->SetEnabled(false);
    // A second kick restarts the pause: kicks at 0 s and 1 s lead to standing up at 2.5 s.
    CancelInvoke("StandUp");
    Invoke("StandUp", kKickPause, [this] { StandUp(); });
}

void I_Am_Enemy::StandUp() {
    if (startMove || die || (ai_ && ai_->currentHealth <= 0)) return;
    if (body_) {
        body_->SetIsKinematic(true);
        // Keeps only the heading, so a body lying at (80, 30, 10) rises to (0, 30, 0).
        transform().SetRotation(engine::Quaternion::Euler(0.0f, transform().eulerAngles().y, 0.0f));
    }
    if (agent_) agent_->SetEnabled(true);
    if (ai_) ai_->SetEnabled(true);
}
