#pragma once
// Widens the hero camera's framing during rope flight and glides: every frame while the rope is active (else
// while gliding) the camera's side offset, height and distance ease toward targetFlyingOffset (or
// targetGlidingOffset) at clamp01(frame time * lerpSpeed).
//
// Choice: offsets are read and written in one order, (side, height, distance), the order of the camera
// values' rope and glide triples, so the axes do not swap from frame to frame; defaultOffset is kept in that
// order too. targetSprintOffset and defaultOffset are not used further. When it starts it takes the hero
// controller from the active-player manager; without one it keeps the controller the scene gave it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace QRV {

class TaviroCamera;
class TaviroController;

class ChangeCameraFOVDuringSprint : public engine::MonoBehaviour {
public:
    engine::Vector3 defaultOffset;
    engine::Vector3 targetSprintOffset;
    engine::Vector3 targetFlyingOffset;
    engine::Vector3 targetGlidingOffset;
    float lerpSpeed = 20.0f;
    engine::Ref<TaviroCamera> m_ThirdPersonCam;
    engine::Ref<TaviroController> m_TaviroController;

    void Start() override;
    void Update() override;

    // The camera's offsets as (side, height, distance).
    static engine::Vector3 Offsets(const TaviroCamera& camera);
};

}  // namespace QRV
