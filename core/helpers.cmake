# Scene helpers: waypoint walkers and their markers.
target_sources(game_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PedestrianAI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Waypoint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaypointManager.cpp)
