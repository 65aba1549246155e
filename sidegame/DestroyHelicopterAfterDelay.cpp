/*
 * Explode starts a routine that waits in real time, so slow motion does not stretch the delay
 * before the fall.
 */
#include "sidegame/DestroyHelicopterAfterDelay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void DestroyHelicopterAfterDelay::Explode() { StartCoroutine("Crash", Crash()); }

engine::Coroutine DestroyHelicopterAfterDelay::Crash() {
    co_await engine::WaitForSecondsRealtime(1.5f);
    if (obj) {
        auto* body = obj->GetComponent<engine::Rigidbody>();
        // A body already present is reused, and only its mass changes.
        if (!body) body = obj->AddComponent<engine::Rigidbody>();
        body->SetMass(100.0f);
    }
    if (explosion) explosion->SetActive(true);
}
