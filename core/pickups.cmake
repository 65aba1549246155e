# World pickups and the coin drop, the cloak and kinematic holders, and the scene's tutorial and hint hooks.
target_sources(game_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AttackHintTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CreateTextPopupOnTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisableObjectIfEnabledAfterClick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EnableQuestStartTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlyButtonClickedTutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HealthRefiller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Invisibility_Cloak.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IsKinematicTrue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewVehicleCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickupScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickupsSpawnerScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopButtonState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpawnPickupsOnDeath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TQ_PickupItem.cpp)
