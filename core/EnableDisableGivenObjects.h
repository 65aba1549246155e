#pragma once
// The HUD's companion switch: only objects not active in the hierarchy get their own flag set, so showing
// switches inactive companions on and hiding switches off only those under an inactive parent.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class EnableDisableGivenObjects : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsList;

    void EnableObjects(bool enable);
};
