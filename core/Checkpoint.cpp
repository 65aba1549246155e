/*
 * Passes each trigger entry to an optional callback; nothing latches, so repeated entries run it
 * again.
 */
#include "core/Checkpoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"

void Checkpoint::OnTriggerEnter(engine::Collider& /*other*/) {
    engine::Debug::Log("Activate");
    if (CheckpointActivated) CheckpointActivated();
}
