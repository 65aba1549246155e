#pragma once
// On a rewarded-offer panel: its home button shows when the panel opens and loads the main menu.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class RewardedPanelHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> homeButton;

    void OnEnable() override;
    void OnHomeButtonPressed();
};
