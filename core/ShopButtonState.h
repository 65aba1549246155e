#pragma once
// The in-game shop panel shrinks the HUD's shop button to nothing while it is open and restores scale 1 when it
// closes.
#include "engine/core/MonoBehaviour.h"

class ShopButtonState : public engine::MonoBehaviour {
public:
    void OnEnable() override { SetScale(0.0f); }
    void OnDisable() override { SetScale(1.0f); }

private:
    static void SetScale(float scale);
};
