#pragma once
// The level-fail panel: with a rewarded video ready it offers to skip the level, otherwise the plain panel.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class LevelFailPanelHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> stuck, failed;

    void OnEnable() override;
    void SkipLevelButton();
    void EnableFailedPanel();
};
