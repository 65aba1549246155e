list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RiflePrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiflePrefabs.h
  ${CMAKE_CURRENT_LIST_DIR}/SecretModeHudPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecretModeHud.h
  ${CMAKE_CURRENT_LIST_DIR}/ShotTargetPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SniperPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeManagerPrefab.cpp)
