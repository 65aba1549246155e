list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PoliceDemoScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PoliceDemoStreetsPrefab.cpp)
