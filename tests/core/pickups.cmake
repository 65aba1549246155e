# World pickups and the coin drop, the cloak and kinematic holders, and the scene's tutorial and hint hooks.
target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CloakTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HookContentTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PickupEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneHookTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldPickupTests.cpp)
