/*
 * Nothing here turns the object back on, so it stays hidden until other code activates it.
 */
#include "core/offparticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"

void offparticles::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) gameObject().SetActive(false);
}
