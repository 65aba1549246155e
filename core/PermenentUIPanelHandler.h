#pragma once
// The panels that stay on screen across the main menu. For now only what the global state reads: the static
// `Instance` (the first handler enabled while none is stored; none once it is destroyed) and its coins display.
#include "core/HudPanelHandler.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class PermenentUIPanelHandler : public engine::MonoBehaviour {
public:
    static inline engine::Ref<PermenentUIPanelHandler> Instance;

    engine::Ref<HudPanelHandler> hud;

    void OnEnable() override {
        if (!Instance) Instance = this;
    }
};
