#pragma once
// A mech's shell: flies straight ahead from its spawn point and hurts the hero it strikes. It sweeps its path
// each frame, so a fast shell cannot pass through him, and is gone after `lifetime` or at the first thing hit.
#include "engine/core/MonoBehaviour.h"

namespace content::city {

class MechShell : public engine::MonoBehaviour {
public:
    float speed = 35.0f;
    int damage = 10;
    float lifetime = 4.0f;
    void Update() override;

private:
    float age_ = 0.0f;
    bool spent_ = false;
};

}  // namespace content::city
