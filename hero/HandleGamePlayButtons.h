#pragma once
// Shows and hides the HUD's ground-ability, flight and rope buttons from the hero's state, every frame once the
// controller on the same object was found. The rope button shows when the camera looks, within maxDisance,
// at something the rope can take (tags "Buildings", "TrafficCar", "Police", "Enemy", "NPC"), also in the air;
// the hero's own body (this object and its children) does not block that look.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

namespace QRV {

class TaviroController;

class HandleGamePlayButtons : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> flyingButton;
    std::vector<engine::Ref<engine::GameObject>> abilitiesButtons;
    engine::Ref<engine::GameObject> ropeButton;
    engine::Ref<TaviroController> taviroController;
    int ropeLayerMask = engine::Physics::DefaultRaycastLayers;
    engine::Ref<engine::GameObject> camera;
    float maxDisance = 250.0f;

    void Start() override;
    void Update() override;

private:
    bool RopeTargetAhead() const;
};

}  // namespace QRV
