#pragma once
// Turns its object about a local axis at a steady rate: rotors, propellers and fans.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class Spinner : public MonoBehaviour {
public:
    Vector3 axis{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 720.0f;

    void Update() override;
};

}  // namespace engine
