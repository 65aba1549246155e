#pragma once
// When it wakes, hides its own object if the global manager exists and plays `mode`. Acts once.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class DisableObjectBasedOnMode : public engine::MonoBehaviour {
public:
    CurrentMode mode = CurrentMode::CAREER;

    void Awake() override;
};
