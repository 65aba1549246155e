list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CityLessonPrefabs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityLessonWiring.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityLessonWiring.h
  ${CMAKE_CURRENT_LIST_DIR}/CityLessons.h
  ${CMAKE_CURRENT_LIST_DIR}/HandPointerPop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HandPointerPop.h
  ${CMAKE_CURRENT_LIST_DIR}/TutorialCanvasPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialControllerPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialEnvironmentPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialPrefabs.h
  ${CMAKE_CURRENT_LIST_DIR}/TutorialRobotPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialWiring.cpp)
