// "MainMenu". This file lists the scene's instances and wires them together; the objects are prefabs from
// their subsystem's folder (content/core for the menu's screens, the messages and the persistent managers).
// New objects get a prefab file there and a `Place` line here.
//
// Object paths the scripts and tests tap are listed in content/core/MainMenuCanvasPrefab.cpp.
#include "content/ContentRegistry.h"
#include "content/core/PersistentManagers.h"
#include "content/services/PanelAdHooks.h"
#include "content/shop/ShopPrefab.h"
#include "core/GlobalSoundManager.h"
#include "core/MainMenuUIHandler.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "shop/HandleMainMenuEventsOnShopOpened.h"

namespace content::menu {
namespace {

using namespace engine;

void BuildMainMenu() {
    GlobalSoundManager& frontEndSound = core::EnsurePersistentManagers();
    core::EnsureGiftPopup();
    Place("EventSystem");
    GameObject& camera = Place("Main Camera");
    GameObject& canvas = Place("MenuCanvas");
    if (auto* menu = canvas.GetComponentInChildren<MainMenuUIHandler>(true))
        menu->mainMenuBGSound = frontEndSound.mainMenuBGSound;
    // The shop persists from here on; a later visit's copy gives way to the first.
    Place(std::string(shop::kShopPrefab));
    Place(std::string(shop::kMenuHookPrefab)).GetComponent<HandleMainMenuEventsOnShopOpened>()->camToDisable =
        camera.GetComponent<Camera>();
    shop::WireMenuShopButton(canvas);
    services::HookMenuPanels(canvas);
    Place("Messages");
}

const bool registered = ContentRegistry::AddScene(order::kMainMenu, TQConstants::MAINMENU_SCENE_NAME, BuildMainMenu);

}  // namespace
}  // namespace content::menu
