#pragma once
// When disabled, hands the minimap (the package's controller and the city's maps) the transform of the
// "Player"-tagged vehicle (the last one found when there are several). With no such vehicle the minimap keeps
// its player.
#include "engine/core/MonoBehaviour.h"

class AssignMapTransform : public engine::MonoBehaviour {
public:
    void OnDisable() override;
};
