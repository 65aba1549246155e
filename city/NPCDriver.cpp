/*
 * Start caches the audio source and animator that ThrowOut uses; each is optional, and the driver
 * is still detached and destroyed without them.
 */
#include "city/NPCDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"

namespace {
constexpr float kDestroyDelay = 5.0f;
}

void NPCDriver::Start() {
    m_AudioSource = GetComponent<engine::AudioSource>();
    m_Animator = GetComponent<engine::Animator>();
}

void NPCDriver::ThrowOut(VehicleType type, engine::Transform* point, std::shared_ptr<const engine::AudioClip> clip) {
    if (engine::Animator* anim = m_Animator.get()) anim->SetBool("ThrownOut", true);
    // For other vehicle types, or without a door point, he falls from where he sat.
    if (type == VehicleType::CAR && point) transform().SetPositionAndRotation(point->position(), point->rotation());
    if (engine::AudioSource* source = m_AudioSource.get(); source && clip) {
        source->clip = std::move(clip);
        source->Play();
    }
    engine::Destroy(&gameObject(), kDestroyDelay);
    // Destruction is delayed, so he must leave the car's hierarchy now or he would be carried
    // along with it.
    transform().SetParent(nullptr, true);
}
