#pragma once
// A test aid for the bullet camera: Space drops time to `slowDownFactor` and sets the object moving 0.2 units
// per physics step towards `target`; time then climbs back to 1 over `slowDownLength` seconds of real time.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class CinemachineTestingBullet : public engine::MonoBehaviour {
public:
    float slowDownLength = 2.0f;
    float slowDownFactor = 0.01f;
    engine::Ref<engine::GameObject> target;
    bool move = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};
