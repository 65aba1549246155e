list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CombatPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroControlsPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HitboxBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitHeroPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManagerPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PowersPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeaponsPrefab.cpp)
