list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TrafficDemoScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrafficDemoStreetsPrefab.cpp)
