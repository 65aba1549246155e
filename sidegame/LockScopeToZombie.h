#pragma once
// A tutorial step's scope lock: hides the look pad and turns the rifle's view onto its zombie.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class FPSController;

class LockScopeToZombie : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> targetLockTransform, player;
    engine::Ref<engine::GameObject> trackPad;
    engine::Ref<FPSController> fpsController;

    void LockPlayerToZombie();
};
