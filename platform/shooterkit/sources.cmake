list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CharacterAction.h
  ${CMAKE_CURRENT_LIST_DIR}/Footsteps.h
  ${CMAKE_CURRENT_LIST_DIR}/KitCharacter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitCharacter.h
  ${CMAKE_CURRENT_LIST_DIR}/KitVehicle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitVehicle.h
  ${CMAKE_CURRENT_LIST_DIR}/RagdollController.h
  ${CMAKE_CURRENT_LIST_DIR}/ShooterKit.h
)
