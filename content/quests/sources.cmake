list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CareerPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CareerQuests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CareerQuests.h
  ${CMAKE_CURRENT_LIST_DIR}/FadeOverlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FadeOverlay.h
  ${CMAKE_CURRENT_LIST_DIR}/NarrationClips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NarrationClips.h
  ${CMAKE_CURRENT_LIST_DIR}/OpenWorldQuests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenWorldQuests.h
  ${CMAKE_CURRENT_LIST_DIR}/QuestGuidance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestGuidance.h
  ${CMAKE_CURRENT_LIST_DIR}/QuestHudPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestMaps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestMaps.h
  ${CMAKE_CURRENT_LIST_DIR}/QuestModesPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestRewardsPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestRoutePrefab.cpp)
