#pragma once
// On the objective banner: the end of the slide-out animation calls "DisablePanel", which hides the banner.
#include "engine/core/MonoBehaviour.h"

class ObjectivePanelAnimation : public engine::MonoBehaviour {
public:
    static constexpr const char* kMessage = "DisablePanel";

    void Awake() override;
    void DisablePanel();
};
