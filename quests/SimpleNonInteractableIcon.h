#pragma once
// A map icon that only shows a place (no tap, no selection).
#include "quests/MapIconBase.h"

class SimpleNonInteractableIcon : public MapIconBase {
public:
    void UpdateIconSize(float fov, float pinchDelta) override { MapIconBase::UpdateIconSize(fov, pinchDelta); }
};
