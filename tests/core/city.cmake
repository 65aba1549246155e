# The city scene's manager, HUD and result screen, the city scene itself, and the program in the city.
target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CityEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CitySceneTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelCompleteUITests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalGameManagerTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIManagerTests.cpp)
# The city scene is built here from its own source list, so it is checked with the core.
set(CONTENT_SOURCES)
include(${CMAKE_SOURCE_DIR}/content/city/sources.cmake)
target_sources(core_tests PRIVATE ${CONTENT_SOURCES})
target_compile_definitions(core_tests PRIVATE ROOFTOP_BINARY="$<TARGET_FILE:rooftop>")
add_dependencies(core_tests rooftop)
