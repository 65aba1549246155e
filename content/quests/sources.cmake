list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FadeOverlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FadeOverlay.h
  ${CMAKE_CURRENT_LIST_DIR}/OpenWorldQuests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenWorldQuests.h
  ${CMAKE_CURRENT_LIST_DIR}/QuestHudPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestModesPrefab.cpp)
