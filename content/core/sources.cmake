list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FloatingTextsPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameplayCanvasPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GiftPopupPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudBanners.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudCanvasesPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HudPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalGameManagerPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuCanvasPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessagePanelsPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PauseMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PermanentUiPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PersistentManagers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickupPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResultPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneBasics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WalkerPrefab.cpp)
