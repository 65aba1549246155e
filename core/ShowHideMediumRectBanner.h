#pragma once
// Scene data only: the scene whose medium banner it stands for.
#include "engine/core/MonoBehaviour.h"

class ShowHideMediumRectBanner : public engine::MonoBehaviour {
public:
    int sceneIndex = 0;
};
