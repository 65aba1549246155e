#pragma once
// Shows the stored hero model ("SelectedRobot", 0 to 3) when enabled and gives this object's animator that
// model's avatar; any other value, or lists too short for it, change nothing. The other models keep their state.
// Choice: a model's avatar stands here as the animator controller asset it plays.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Tutorial_PlayerSwitch : public engine::MonoBehaviour {
public:
    static constexpr int kModels = 4;

    std::vector<std::string> avatar;
    std::vector<engine::Ref<engine::GameObject>> players;

    void OnEnable() override;
};
