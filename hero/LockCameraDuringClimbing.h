#pragma once
// Keeps the camera behind a climbing hero: every 3 s (first after 3 s) it soft-resets the hero camera over
// camResetTimeInSeconds while he climbs and the look pad is not held. The controller comes from the
// active-player manager and the camera from the controller's camera object when this starts; what is not
// found there keeps the scene's value.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchPad.h"

namespace QRV {

class TaviroCamera;
class TaviroController;

class LockCameraDuringClimbing : public engine::MonoBehaviour {
public:
    engine::Ref<TaviroController> m_TaviroController;
    engine::Ref<TaviroCamera> tqCam;
    engine::Ref<engine::TouchPad> touchPad;
    float camResetTimeInSeconds = 1.0f;

    static constexpr float kPeriod = 3.0f;

    void Start() override;
    void LockCamera();
};

}  // namespace QRV
