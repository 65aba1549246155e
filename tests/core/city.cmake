# The city scene's manager, HUD and result screen, the city scene itself, and the program in the city.
target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CityEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CitySceneTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelCompleteUITests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalGameManagerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScenePrefabTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIManagerTests.cpp)
target_compile_definitions(core_tests PRIVATE ROOFTOP_BINARY="$<TARGET_FILE:rooftop>")
add_dependencies(core_tests rooftop)
