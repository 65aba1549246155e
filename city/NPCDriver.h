#pragma once
// An NPC seated in a car. Thrown out, he plays his fall, lands at the door point (cars only), cries out, is
// unparented at once and destroyed 5 s later.
#include <memory>

#include "city/VehicleType.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class NPCDriver : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::Animator> m_Animator;

    void Start() override;
    void ThrowOut(VehicleType type, engine::Transform* point, std::shared_ptr<const engine::AudioClip> clip);
};
