list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/KitDemoEnvironmentPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitHeroDemoScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitTutorialDemoScene.cpp)
