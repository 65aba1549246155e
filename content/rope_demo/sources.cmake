list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RopeDemoEnvironmentPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RopeDemoScene.cpp)
