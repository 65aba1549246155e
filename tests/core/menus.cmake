# The scene road: splash and loading screens, the main menu, the coins display, gifts and floating texts,
# and the program walked from the splash through the menu.
target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CoinsDisplayTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GiftAndPopupTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenuTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuEndToEndTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneRoadTests.cpp)
target_compile_definitions(core_tests PRIVATE ROOFTOP_MENU_BINARY="$<TARGET_FILE:rooftop>")
add_dependencies(core_tests rooftop)
