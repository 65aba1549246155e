#pragma once
// Tells the HUD every frame whether the hero is on the rope or on a wall (UIManager::UpdateFlyingUI). The
// hero controller comes from the active-player manager when this starts; without either it does nothing.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace QRV {

class TaviroController;

class UpdateUIDuringFlyingAndClimbing : public engine::MonoBehaviour {
public:
    engine::Ref<TaviroController> m_TaviroController;

    void Start() override;
    void Update() override;
};

}  // namespace QRV
