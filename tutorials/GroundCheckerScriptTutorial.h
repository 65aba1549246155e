#pragma once
// The tutorial robot's ground probe: every frame a ray straight down of `distToGround` + 0.1 on `groundLayer`;
// a solid (non-trigger) hit is ground. The result goes out on `isPlayerGroundedEvent` every frame.
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

class GroundCheckerScriptTutorial : public engine::MonoBehaviour {
public:
    static inline engine::Event<bool> isPlayerGroundedEvent;

    int groundLayer = engine::Physics::AllLayers;
    float distToGround = 1.0f;
    bool isGrounded = false;
    engine::Ref<engine::Animator> m_Animator;
    bool animatorResetted = false;
    engine::RaycastHit hit;

    void Start() override;
    void Update() override;
};
