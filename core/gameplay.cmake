# The city scene's pause manager with its rewarded offers, the weapon and health pickups and the objective banner.
target_sources(game_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GamePlayManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectiveManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObjectivePanelAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickItemManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickableItem.cpp)
