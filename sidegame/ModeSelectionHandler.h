#pragma once
// The sub-mode chooser: announces a sub-mode that has just opened, selects it, and shows "next" only for an
// open sub-mode.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class ModeSelectionHandler : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> allModes;
    engine::Ref<engine::GameObject> nextButton, congrats, congratsZombie, congratsSpecial;

    void OnEnable() override;
    void OnClick(int mode);
};
