#pragma once
// On the layer's rate dialog: each time it opens, shows the layout for the screen orientation (portrait or
// portrait upside down, else landscape) and the configured dialog type (1, else 2). It never hides a layout.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class RateUsOrientationManager : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> LandscapeDialogType1, PortraitDialogType1, LandscapeDialogType2,
        PortraitDialogType2;

    void OnEnable() override;
};
