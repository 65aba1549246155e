#pragma once
// The kit's ragdoll controller, as far as the drive action reads it: the state it is in.
#include "engine/core/MonoBehaviour.h"

namespace shooter_kit {

class RagdollController : public engine::MonoBehaviour {
public:
    enum State { Animated = 0, Blending = 1, Ragdolled = 2 };
    int state = Animated;
};

}  // namespace shooter_kit
