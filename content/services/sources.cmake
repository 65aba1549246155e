list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdBreakCountdown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdBreakPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdPacingPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdsDemoPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdsDemoScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConsentPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeAdCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelAdHooks.cpp)
