list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EngineRigPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiflePrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RiflePrefabs.h
  ${CMAKE_CURRENT_LIST_DIR}/SecretModeHudPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecretModeHud.h
  ${CMAKE_CURRENT_LIST_DIR}/ShotTargetPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SniperMenuPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SniperMissionPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SniperPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeManagerPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZombieClips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZombieClips.h
  ${CMAKE_CURRENT_LIST_DIR}/ZombieHud.h
  ${CMAKE_CURRENT_LIST_DIR}/ZombieHudPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZombieWavePrefabs.cpp)
