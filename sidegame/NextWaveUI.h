#pragma once
// The hook at the end of the wave banner: in the zombie scene it runs the scene's list (the next wave).
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class NextWaveUI : public engine::MonoBehaviour {
public:
    engine::Action<> eventToInvokeOnWaveUIShown;

    void UIShown();
};
