#pragma once
// When enabled, activates the entry at the index stored under "SelectedRobot" (default 0); an index outside the
// list activates nothing, and the other entries are left as they are.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class Get_ActivePlayer : public engine::MonoBehaviour {
public:
    static constexpr const char* kSelectedRobotPref = "SelectedRobot";

    std::vector<engine::Ref<engine::GameObject>> player;

    void OnEnable() override;
};
