#pragma once
// The panels that stay on screen across the main menu: the coins display, the shop panel, the level list, the
// mode selection, the loading screen and the quit dialog (the city's permanent panel has the coins and the
// power bar). Static `Instance`: the first handler enabled while
// none is stored (none once it is destroyed). It hides the loading screen whenever the scene "GamePlay" becomes
// active, and stops listening when it is destroyed.
#include "core/HudPanelHandler.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class LevelUIPanel;

class PermenentUIPanelHandler : public engine::MonoBehaviour {
public:
    static inline engine::Ref<PermenentUIPanelHandler> Instance;
    static constexpr const char* kLegacyGameplayScene = "GamePlay";

    engine::Ref<HudPanelHandler> hud;
    engine::Ref<engine::GameObject> shopPanel;
    engine::Ref<LevelUIPanel> levelPanel;
    engine::Ref<engine::GameObject> modeSelection;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::GameObject> quitPanel;
    // The hero's power bar beside the coins; the city's scene manager shows it when the city starts.
    engine::Ref<engine::GameObject> PlayerPower;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Shows or hides the loading screen when the scene holds one.
    void ShowLoading(bool show);

private:
    engine::Subscription sceneChanged_;
};
