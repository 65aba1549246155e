/*
 * Start pins the body at once and a coroutine repeats it a single time; an object without a rigid
 * body is skipped.
 */
#include "core/IsKinematicTrue.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void IsKinematicTrue::Start() {
    Pin();
    StartCoroutine("Wfs", Wfs());
}

engine::Coroutine IsKinematicTrue::Wfs() {
    co_await engine::WaitForSeconds(kRecheckSeconds);
    Pin();
}

void IsKinematicTrue::Pin() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}
