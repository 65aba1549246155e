#pragma once
// The map lesson's hand: grows from nothing to `size` each time its pointer shows (the pointer's
// `MapHandIndication` shrinks it to 0 then) and bobs toward what it points at, on unscaled time.
#include "engine/core/MonoBehaviour.h"

namespace content::tutorials {

class HandPointerPop : public engine::MonoBehaviour {
public:
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kBobPixels = 6.0f;

    float size = 1.0f;

    void Awake() override;
    void Update() override;

private:
    float restY_ = 0.0f;
    float clock_ = 0.0f;
};

}  // namespace content::tutorials
