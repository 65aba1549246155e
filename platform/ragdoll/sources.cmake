list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RagdollController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RagdollController.h)
