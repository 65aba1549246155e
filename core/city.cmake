# The city scene's manager, HUD and result screen.
target_sources(game_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LevelCompleteUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalGameManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIManager.cpp)
