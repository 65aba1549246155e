# Scene helpers: device settings, world effects, UI helpers, walkers, vicinity switches and developer aids.
target_sources(game_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PedestrianAI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Waypoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaypointManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DebugAids.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VicinitySwitches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldEffects.cpp)
