#pragma once
// The hero camera, as far as the input reader needs it: one look turn per physics step. The rig itself (follow,
// orbit, flight framing) arrives with the camera; until then a turn does nothing.
#include "engine/core/MonoBehaviour.h"

namespace QRV {

class TaviroCamera : public engine::MonoBehaviour {
public:
    // Look x and y, then the joystick axes and the flight side axis (already scaled for flight).
    virtual void RotateCamera(float /*lookX*/, float /*lookY*/, float /*horizontal*/, float /*vertical*/,
                              float /*rightLeft*/) {}
};

}  // namespace QRV
