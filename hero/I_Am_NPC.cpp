/*
 * Takes a pedestrian through repeated rounds of walking, being pulled and dying. Awake records how
 * the object was built, and OnEnable restores that through OnReset, so Awake has to run first or
 * the member defaults would be applied instead. SetValues stops the walking and begins the flight
 * that Update carries on; AfterPulled ends it, either on a timer after the last waypoint or
 * directly when the tornado stops.
 */
#include "hero/I_Am_NPC.h"

#include "city/DestroyablePedestrian.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/EventManager.h"
#include "hero/PullFlight.h"
#include "platform/traffic/PedestrianWalker.h"

void I_Am_NPC::Awake() {
    body_ = gameObject().GetComponent<engine::Rigidbody>();
    if (body_) builtKinematic_ = body_->isKinematic();
    builtLayer_ = gameObject().layer();
    agent_ = gameObject().GetComponent<engine::NavMeshAgent>();
    walker_ = gameObject().GetComponent<traffic::PedestrianWalker>();
    animator_ = gameObject().GetComponent<engine::Animator>();
    // Keeps the first solid collider, the one AfterPulled switches off and OnReset switches on
    // again; triggers are passed over.
    for (engine::Collider* c : gameObject().GetComponents<engine::Collider>())
        if (!c->isTrigger()) {
            collider_ = c;
            break;
        }
    if (!DG) DG = gameObject().GetComponent<DestroyablePedestrian>();
    if (!PedestrianContainer) PedestrianContainer = transform().parent();
    tornadoSubscription_ = QRV::EventManager::onTorandoChangeEvent.Subscribe([this](bool v) { OnTornadoStateChange(v); });
}

// Releases the handler, which captures a bare this and must not be called once the pedestrian is
// destroyed.
void I_Am_NPC::OnDestroy() { tornadoSubscription_.Reset(); }

void I_Am_NPC::OnEnable() { OnReset(); }

void I_Am_NPC::SetWalking(bool on) {
    stoppedWalking_ = !on;
    if (agent_) agent_->SetEnabled(on);
    if (walker_) walker_->SetEnabled(on);
    if (animator_) animator_->SetEnabled(on);
}

void I_Am_NPC::OnReset() {
    if (body_) body_->SetIsKinematic(builtKinematic_);
    if (stoppedWalking_) SetWalking(true);
    gameObject().SetLayer(builtLayer_);
    gameObject().SetTag(kPedestrianTag);
    // Skips the move when the parent is already right; with no container known, the current parent
    // stays.
    if (PedestrianContainer && transform().parent() != PedestrianContainer.get())
        transform().SetParent(PedestrianContainer.get());
    if (collider_) collider_->SetEnabled(true);
    wp.clear();
    speeds.clear();
    startMove = false;
    WpIndex = 0;
    die = false;
}

void I_Am_NPC::SetValues(const std::vector<engine::Ref<engine::GameObject>>& myArray,
                         const std::vector<float>& newSpeeds) {
    wp = myArray;
    speeds = newSpeeds;
    startMove = true;
    if (body_) body_->SetIsKinematic(true);
    SetWalking(false);
}

void I_Am_NPC::Update() {
    if (startMove) QRV::FlyToWaypoint(transform(), wp, speeds, WpIndex);
}

void I_Am_NPC::OnTriggerEnter(engine::Collider& other) {
    if (die || !startMove) return;
    if (QRV::StepOnWaypoint(transform(), wp, WpIndex, other) != QRV::WaypointStep::ReachedLast) return;
    // Blocks further waypoint contacts from scheduling a second kill. startMove stays set, so
    // Update keeps flying the pedestrian during the delay, and a tornado ending meanwhile cancels
    // the timer and finishes the pull at once.
    die = true;
    Invoke("AfterPulled", kKillDelay, [this] { AfterPulled(); });
}

void I_Am_NPC::AfterPulled() {
    if (!DG) return;
    DG->TornadoKill();
    wp.clear();
    speeds.clear();
    startMove = false;
    WpIndex = 0;
    transform().SetParent(PedestrianContainer.get());
    if (body_) body_->SetIsKinematic(false);
    if (collider_) collider_->SetEnabled(false);
}

void I_Am_NPC::OnTornadoStateChange(bool val) {
    if (val || !startMove) return;
    CancelInvoke("AfterPulled");
    startMove = false;
    AfterPulled();
    die = true;
}

void I_Am_NPC::PauseForAWhile() {
    // During a pull SetValues has already stopped the walking, so the kick changes nothing here.
    if (startMove) return;
    // No timer resumes the walking; that is left to OnReset at the next enable.
    SetWalking(false);
}
