#pragma once
// The hook at the end of the wave banner: in the zombie scene it runs the scene's list (the next wave); in the
// city it closes the wave-complete panel through the HUD manager, hiding the career quest HUD's content panel
// first when a career manager runs.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class NextWaveUI : public engine::MonoBehaviour {
public:
    engine::Action<> eventToInvokeOnWaveUIShown;

    void UIShown();
};
