#pragma once
// The main panel of the menu: shows its bottom button bar and quits the game.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MainMenuPanelHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> bottomButtonBar;

    void panelEnabled();
    void ExitGame();
};
