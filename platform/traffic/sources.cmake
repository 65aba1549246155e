list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PedestrianWalker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PedestrianWalker.h
  ${CMAKE_CURRENT_LIST_DIR}/TrafficDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrafficDriver.h
  ${CMAKE_CURRENT_LIST_DIR}/TrafficLanes.h
  ${CMAKE_CURRENT_LIST_DIR}/TrafficManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrafficManager.h
  ${CMAKE_CURRENT_LIST_DIR}/TrafficSpawner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrafficSpawner.h)
