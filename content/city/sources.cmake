list(APPEND CONTENT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CityBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityEnvironmentPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CitySettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityStreets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroForCars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroForCars.h
  ${CMAKE_CURRENT_LIST_DIR}/KerbSpots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KerbSpots.h
  ${CMAKE_CURRENT_LIST_DIR}/MergedBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParkedCarPrefab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VehicleControlButton.h
  ${CMAKE_CURRENT_LIST_DIR}/VehicleHudPrefab.cpp)
