list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NavAreas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshAgent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NavMeshObstacle.cpp
)
list(APPEND ENGINE_LINK_LIBS rooftop_recast)
