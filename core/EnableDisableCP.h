#pragma once
// Hides CpIcon while enabled, shows it again when disabled.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class EnableDisableCP : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> CpIcon;

    void OnEnable() override;
    void OnDisable() override;
};
