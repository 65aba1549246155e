# The scene road: splash and loading screens, the main menu, the coins display, gifts and floating texts.
target_sources(game_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ArenaSelectionPanelHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CutSceneControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisableLoading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlobalGiftManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IntroCutsceneScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelUIPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadingSmoothSceneScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadingTips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadingTipsData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuPanelHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuUIHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MakeButtonuninteractableOnClick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModeSelectionUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewSplash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PermenentUIPanelHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoreLinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TargetFrameRateSetter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextPopupController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipsScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnlockItemManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateAllHudsOnCoinsUpdated.cpp)
